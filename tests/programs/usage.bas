' ARGS: --keys Left,Space
' STATUS: 64
' STDERR:              [--breakpoint LINE] [--seed N] [--help] [--version] PROGRAM.bas
' A key name qbrun does not know is a usage error; the program never runs.
x = 1
