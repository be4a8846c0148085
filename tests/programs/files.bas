' FILE: data.sav 0100feffffff6869
' Numbered files: binary records and strings in a save file, lines from a data file.
TYPE Entry
  a AS INTEGER
  b AS LONG
END TYPE
DIM e AS Entry
DIM back AS Entry
e.a = 1: e.b = -2
text$ = "hi"
firstFree = FREEFILE
OPEN "data.sav" FOR BINARY AS #firstFree
newIsAtEnd = EOF(1)
PUT #1, , e
PUT #1, , text$
length = LOF(1)
writtenIsAtEnd = EOF(1)
SEEK #1, 1
GET #1, , back
two$ = "  "
GET #1, , two$
nextFree = FREEFILE
CLOSE #1
' A lone CR, CR LF and a last line without a line end all end lines.
OPEN "lines.txt" FOR INPUT AS 2
LINE INPUT #2, line1$
LINE INPUT #2, line2$
LINE INPUT #2, line3$
linesAtEnd = EOF(2)
CLOSE 2
' Opening a save file again keeps what it holds.
OPEN "data.sav" FOR BINARY AS #3
kept = LOF(3)
CLOSE 3
