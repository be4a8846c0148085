' ARGS: --command-line "-newgame 2" --keys Left,Right,Up,Down,Enter,Delete,Escape --seed 7
' Every built-in function but the file ones (see files.bas).
n = 65: s$ = "  Brindle  ": neg! = -1.5: pos! = 1.7
ascA = ASC("A")
chrB$ = CHR$(n + 1)
cmd$ = COMMAND$
int1 = INT(neg!)
int2 = INT(pos!)
int3 = INT(n)
length = LEN(s$)
left$ = LTRIM$(s$)
right$ = RTRIM$(s$)
middle$ = MID$("HELLO", 2, 3)
emptyMid$ = MID$("HELLO", 6, 0)
roundedMid$ = MID$("HELLO", 2.6, 1.4)
sgnNeg = SGN(-n)
sgnZero = SGN(n - n)
sgnPos = SGN(n)
spaces$ = SPACE$(3)
strPos$ = STR$(n)
strNeg$ = STR$(-n)
strZero$ = STR$(0)
value = VAL("123")
valueEmpty = VAL("")
t! = TIMER
' RND stays in [0, 1) and is repeatable with --seed.
inRange = -1
FOR i = 1 TO 1000
  r! = RND
  IF r! < 0 OR r! >= 1 THEN inRange = 0
NEXT
' INKEY$ turns each key into its code.
keys$ = ""
FOR i = 1 TO 7
  k$ = INKEY$
  IF LEN(k$) = 2 THEN keys$ = keys$ + "0" + MID$(k$, 2, 1) ELSE keys$ = keys$ + STR$(ASC(k$))
NEXT
