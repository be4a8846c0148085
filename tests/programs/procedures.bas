' SUBs and FUNCTIONs: by-reference arguments, recursion, results, array parameters.
DECLARE SUB AddOne (v AS INTEGER)
DECLARE SUB PassOn (w AS INTEGER)
DECLARE FUNCTION Fact& (n AS INTEGER)
DECLARE FUNCTION NoResult% ()
DECLARE FUNCTION NoText$ ()
DECLARE FUNCTION Outer% ()
DECLARE FUNCTION Inner% ()
DECLARE SUB Fill (a(), value AS INTEGER)
DECLARE SUB Grow (a())
DECLARE SUB Early (v AS INTEGER)
DECLARE FUNCTION Depth% (n AS INTEGER)
DECLARE SUB Between (before AS INTEGER, v AS INTEGER, after AS INTEGER)
DIM SHARED counter AS INTEGER
DIM numbers(2) AS INTEGER
x = 1
AddOne x
PassOn x
AddOne numbers(1)
copy = x + 0
AddOne copy + 1
factorial& = Fact&(10)
zero = NoResult%
empty$ = NoText$
outerValue = Outer%
Fill numbers(), 7
' An array element passed by reference is found again on every access, IF included.
elementFactorial& = Fact&(numbers(1))
Grow numbers()
grown = numbers(4)
Early x
deepest = Depth%(5)
' Numbers on either side of a variable passed by reference.
middle = 5
Between 2, middle, 3

SUB AddOne (v AS INTEGER)
  v = v + 1
  counter = counter + 1
END SUB

SUB PassOn (w AS INTEGER)
  AddOne w
END SUB

FUNCTION Fact& (n AS INTEGER)
  IF n <= 1 THEN
    Fact& = 1
  ELSE
    Fact& = n * Fact&(n - 1)
  END IF
END FUNCTION

FUNCTION NoResult%
END FUNCTION

FUNCTION NoText$
END FUNCTION

FUNCTION Outer%
  Outer% = 5
  unused = Inner%
END FUNCTION

FUNCTION Inner%
  Inner% = 9
END FUNCTION

SUB Fill (a(), value AS INTEGER)
  FOR i = 0 TO 2
    a(i) = value + i
  NEXT
END SUB

SUB Grow (a())
  REDIM a(4)
  a(4) = a(2) + 1
END SUB

SUB Early (v AS INTEGER)
  v = 100
  EXIT SUB
  v = 200
END SUB

' Each call has fresh locals.
FUNCTION Depth% (n AS INTEGER)
  local = local + 1
  IF n = 0 THEN
    Depth% = local
  ELSE
    Depth% = Depth%(n - 1) + local
  END IF
END FUNCTION

SUB Between (before AS INTEGER, v AS INTEGER, after AS INTEGER)
  v = v * 100 + before * 10 + after
END SUB
