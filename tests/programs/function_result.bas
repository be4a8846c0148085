' A FUNCTION's own name is its result wherever a statement takes a variable: FOR, the
' MID$ statement, GET and PUT; the parameters beside it stay untouched.
DECLARE FUNCTION Count% (limit AS INTEGER)
DECLARE FUNCTION Patched$ (text AS STRING)
DECLARE FUNCTION Loaded% (number AS INTEGER)
DECLARE FUNCTION Saved& (number AS INTEGER)
loops = Count%(5)
text$ = Patched$("abc")
OPEN "result.sav" FOR BINARY AS #1
written& = Saved&(1)
SEEK #1, 1
readBack = Loaded%(1)
CLOSE #1

FUNCTION Count% (limit AS INTEGER)
  FOR Count% = 1 TO limit
  NEXT
END FUNCTION

FUNCTION Patched$ (text AS STRING)
  Patched$ = text
  MID$(Patched$, 2) = "X"
END FUNCTION

FUNCTION Saved& (number AS INTEGER)
  Saved& = 65539
  PUT #number, , Saved&
END FUNCTION

FUNCTION Loaded% (number AS INTEGER)
  GET #number, , Loaded%
END FUNCTION
