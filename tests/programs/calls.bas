' ARGS: --keys Enter,Left,Right
' FUNCTION calls nested in arguments, subscripts and built-in arguments, some waiting for
' keys half-way through the expressions that called them, beside arguments that cannot wait.
' The right operand of + runs first: keyed = (Left + 2 * Right + 1) + Enter.
' An assignment's target is taken before its value: Bump% moves `slot` after table(3) is chosen.
DECLARE FUNCTION Twice% (n AS INTEGER)
DECLARE FUNCTION KeyCode% ()
DECLARE FUNCTION Sum% (a AS INTEGER, b AS INTEGER, c AS INTEGER)
DECLARE FUNCTION Bump% ()
DIM table(9) AS INTEGER
DIM SHARED slot AS INTEGER
FOR i = 0 TO 9
  table(i) = i * 10
NEXT
nested = Twice%(Twice%(1) + 1)
picked = table(Twice%(2))
text$ = STR$(Twice%(Twice%(2)))
mixed = table(Twice%(1) + Twice%(Twice%(1) - 1))
keyed = Sum%(KeyCode%, Twice%(KeyCode%), 1) + KeyCode%
slot = 3
table(slot) = Bump%

FUNCTION Twice% (n AS INTEGER)
  Twice% = n * 2
END FUNCTION

FUNCTION KeyCode%
  k$ = INKEY$
  KeyCode% = ASC(MID$(k$, LEN(k$), 1))
END FUNCTION

FUNCTION Sum% (a AS INTEGER, b AS INTEGER, c AS INTEGER)
  Sum% = a + b + c
END FUNCTION

FUNCTION Bump%
  slot = 7
  Bump% = 99
END FUNCTION
