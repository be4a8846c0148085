' Lines reach the program in code page 437 (é is byte 130): a data file's bytes as they
' are, unless a byte order mark names its encoding or it reads as UTF-8 beyond ASCII
' whose every character code page 437 has; the program text itself is UTF-8.
source$ = "é"
OPEN "accents-utf8.txt" FOR INPUT AS #1
LINE INPUT #1, utf8$
CLOSE #1
OPEN "accents-cp437.txt" FOR INPUT AS #1
LINE INPUT #1, raw$
rawAtEnd = EOF(1)
CLOSE #1
OPEN "accents-utf16.txt" FOR INPUT AS #1
LINE INPUT #1, utf16$
CLOSE #1
OPEN "euro.txt" FOR INPUT AS #1
LINE INPUT #1, euro$
CLOSE #1
sourceCode = ASC(source$)
utf8Code = ASC(MID$(utf8$, 4, 1))
rawCode = ASC(MID$(raw$, 4, 1))
utf16Code = ASC(MID$(utf16$, 4, 1))
euroLength = LEN(euro$)
