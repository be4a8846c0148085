' Operators and conversions at run time: the operands are variables, so nothing folds.
seven = 7: two = 2: big = 32767: zero = 0
halfUp! = 2.5: halfDown! = -2.5: quarter! = .25
intDiv = -seven \ two
modNeg = -seven MOD two
modPos = seven MOD -two
roundUp% = halfUp!
roundDown% = halfDown!
longSum& = big + 1&
divide! = seven / two
notZero = NOT zero
andMask = -1 AND 255
orBits = 6 OR 9
xorBits = 5 XOR 3
mixed! = seven + quarter!
compareLess = seven < 7.5
compareEqual = seven = 7
compareNot = seven <> 7
strEqual = "abc" = "ab" + "c"
strLonger = "abc" = "abcd"
joined$ = "con" + "cat"
precedence = two + seven * two - 1
negative& = -2147483647 - 1&
singleToLong& = 123456.7
