' PROGRAM: {WORK}/no-such-program.bas
' STATUS: 64
' STDERR: usage: qbrun [--command-line TEXT] [--keys LIST] [--data-dir DIR] [--save-dir DIR] [--dump-variables] [--dump-code] [--screen FILE.png] [--screen-raw FILE] [--audio FILE.wav] [--breakpoint LINE] [--seed N] PROGRAM.bas
' A program that cannot be read is a usage error.
