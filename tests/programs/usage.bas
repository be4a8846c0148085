' ARGS: --keys Left,Space
' STATUS: 64
' STDERR: usage: qbrun [--command-line TEXT] [--keys LIST] [--data-dir DIR] [--save-dir DIR] [--dump-variables] [--dump-code] [--screen FILE.png] [--screen-raw FILE] [--audio FILE.wav] [--breakpoint LINE] [--seed N] PROGRAM.bas
' A key name qbrun does not know is a usage error; the program never runs.
x = 1
