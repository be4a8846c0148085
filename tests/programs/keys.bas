' ARGS: --keys Enter,right*2
' STATUS: 3
' STDERR: Waiting for a key
' The program reads three keys and then waits for a fourth that never comes.
DECLARE FUNCTION NextKey$ ()
first$ = NextKey$
k$ = INKEY$
secondLength = LEN(k$)
secondCode = ASC(MID$(k$, 2, 1))
k$ = ""
third$ = "<" + MID$(NextKey$, 3, 2) + ">"
reached = 1
fourth$ = INKEY$
notReached = 1

' INKEY$ in the middle of an expression inside a FUNCTION called from an expression.
FUNCTION NextKey$
  NextKey$ = "[" + INKEY$ + "]"
END FUNCTION
