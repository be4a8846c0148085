' Steady-state statements for the allocation count: numbers, arrays, comparisons of
' existing strings, branches, a FUNCTION and a SUB call, and drawing. COMMAND$ gives the
' number of iterations.
DECLARE FUNCTION Twice% (n AS INTEGER)
DECLARE SUB Bump (v AS INTEGER)
DIM cells(99) AS INTEGER
place$ = "moor"
counter = 0
iterations = VAL(COMMAND$)
FOR i = 1 TO iterations
  k = i MOD 100
  cells(k) = cells(k) + 1
  IF place$ = "moor" THEN matches& = matches& + 1
  SELECT CASE k
  CASE 0 TO 49: low& = low& + 1
  CASE ELSE: high& = high& + 1
  END SELECT
  total& = total& + Twice%(k)
  Bump counter
  IF counter > 1000 THEN counter = 0
  DO WHILE k > 97: k = k - 1: LOOP
  LINE (k, 0)-(k, 10), k
NEXT

FUNCTION Twice% (n AS INTEGER)
  Twice% = n + n
END FUNCTION

SUB Bump (v AS INTEGER)
  v = v + 1
END SUB
