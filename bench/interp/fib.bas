' Recursive Fibonacci.
DECLARE FUNCTION Fib& (n AS INTEGER)
result& = Fib&(32)

FUNCTION Fib& (n AS INTEGER)
  IF n < 2 THEN
    Fib& = n
  ELSE
    Fib& = Fib&(n - 1) + Fib&(n - 2)
  END IF
END FUNCTION
