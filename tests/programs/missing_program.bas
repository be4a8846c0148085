' PROGRAM: {WORK}/no-such-program.bas
' STATUS: 64
' STDERR:              [--breakpoint LINE] [--seed N] [--help] [--version] PROGRAM.bas
' A program that cannot be read is a usage error.
