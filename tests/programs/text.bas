' Text without a byte order mark is UTF-8 unless it cannot be, in the program itself
' and in data files; lines reach the program in code page 437 (é is byte 130).
source$ = "é"
OPEN "accents-utf8.txt" FOR INPUT AS #1
LINE INPUT #1, utf8$
CLOSE #1
OPEN "accents-1252.txt" FOR INPUT AS #1
LINE INPUT #1, ansi$
ansiAtEnd = EOF(1)
CLOSE #1
OPEN "accents-utf16.txt" FOR INPUT AS #1
LINE INPUT #1, utf16$
CLOSE #1
sourceCode = ASC(source$)
utf8Code = ASC(MID$(utf8$, 4, 1))
ansiCode = ASC(MID$(ansi$, 4, 1))
utf16Code = ASC(MID$(utf16$, 4, 1))
