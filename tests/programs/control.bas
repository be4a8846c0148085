' IF, DO, FOR, EXIT and SELECT CASE.
DECLARE FUNCTION Limit% ()
DIM trace AS STRING
x = 3
IF x = 1 THEN
  branch = 1
ELSEIF x = 3 THEN
  branch = 3
ELSE
  branch = 9
END IF
IF x > 5 THEN single = 1 ELSE single = 2: singleAfter = 7
' A single-line IF closes at its own line end.
IF x > 5 THEN notRun = 1
closedAfter = 1
' FOR runs 0 times, counts down, and takes its end value once.
FOR i = 1 TO 0: zeroRuns = zeroRuns + 1: NEXT
FOR i = 5 TO 1 STEP -2: trace = trace + STR$(i): NEXT
FOR i = 1 TO Limit%: limitRuns = limitRuns + 1: NEXT
' A SINGLE loop variable steps by fractions, up or down, and ends one step past its end.
FOR up! = 1 TO 3 STEP 0.5: ups! = ups! * 10 + up!: NEXT
FOR down! = 10 TO 1 STEP -2.5: downs! = downs! * 10 + down!: NEXT
' DO in all its forms.
n = 0: DO WHILE n < 4: n = n + 1: LOOP
m = 0: DO: m = m + 1: LOOP UNTIL m >= 3
p = 10: DO UNTIL p < 5: p = p - 2: LOOP
q = 0: DO: q = q + 1: LOOP WHILE q < 0
' EXIT FOR from inside a DO leaves the FOR; EXIT DO from inside a FOR leaves the DO.
FOR i = 1 TO 10
  DO
    IF i = 3 THEN EXIT FOR
    EXIT DO
  LOOP
  exitFor = i
NEXT
DO
  FOR j = 1 TO 10
    IF j = 2 THEN EXIT DO
  NEXT
  neverHere = 1
LOOP
exitDoJ = j
' SELECT CASE with values, ranges, IS and CASE ELSE.
selected$ = ""
FOR k = 0 TO 8
  SELECT CASE k
  CASE 1 TO 3, 7
    selected$ = selected$ + "a"
  CASE IS > 5
    selected$ = selected$ + "b"
  CASE 0
    selected$ = selected$ + "z"
  CASE ELSE
    selected$ = selected$ + "-"
  END SELECT
NEXT
' A SINGLE condition of -0 is zero: it fails.
negativeZero! = 0
negativeZero! = -negativeZero!
IF negativeZero! THEN zeroIf = 1 ELSE zeroIf = 2
zeroLoops = 0
DO WHILE negativeZero!
  zeroLoops = zeroLoops + 1
  negativeZero! = 0
LOOP
SELECT CASE "pear"
CASE "apple": fruit = 1
CASE "pear": fruit = 2
END SELECT

FUNCTION Limit%
  Limit% = 4
END FUNCTION
