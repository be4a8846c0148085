' BLOAD into the variable DEF SEG selects; an image of odd length fills the last INTEGER
' only in its low byte.
OPEN "image.sav" FOR BINARY AS #1
header$ = CHR$(253) + CHR$(0) + CHR$(0) + CHR$(0) + CHR$(0) + CHR$(0) + CHR$(0)
PUT #1, , header$
pixels$ = "ABC"
PUT #1, , pixels$
CLOSE #1
DIM image(3) AS INTEGER
image(1) = -1
DEF SEG = VARSEG(image(0))
BLOAD "image.sav", 0
DEF SEG
first = image(0)
second = image(1)
third = image(2)
header$ = ""
