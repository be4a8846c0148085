' ARGS: --dump-code
' The flat code of each procedure, with the source line of every operation; nothing runs.
DECLARE FUNCTION F& (n AS INTEGER)
DIM x AS INTEGER, y AS INTEGER
x = y + 1
r& = F&(x)
x = x \ 0

FUNCTION F& (n AS INTEGER)
  IF n < 2 THEN F& = n ELSE F& = F&(n - 1) + F&(n - 2)
END FUNCTION
