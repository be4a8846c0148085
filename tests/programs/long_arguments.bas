' Built-ins and file statements read a LONG whole: only a value that does not fit what
' they do is an error.
big& = 100000: n& = 3: number& = 40000
text$ = STR$(big&)
negText$ = STR$(-big&)
sign = SGN(-big&)
signFraction = SGN(.25)
whole& = INT(big&) + 1
chrA$ = CHR$(65&)
spaces$ = SPACE$(n&)
head$ = MID$("HELLO", 2&, n&)
' A file larger than an INTEGER can count, under a file number above INTEGER.
half$ = SPACE$(20000)
OPEN "big.sav" FOR BINARY AS #number&
tail$ = "ab"
PUT #number&, , half$
PUT #number&, , half$
PUT #number&, , tail$
size& = LOF(number&)
SEEK #number&, 40001&
last$ = "xy"
GET #number&, , last$
atEnd = EOF(number&)
CLOSE #number&
half$ = ""
' A condition is true unless zero, whatever its type.
IF big& THEN longTrue = -1
fraction! = .25
IF fraction! THEN singleTrue = -1
rounds& = 0
DO WHILE number& - rounds&
  rounds& = rounds& + 20000
LOOP
