' Sieve of Eratosthenes over 8191 flags, repeated; counts the primes found.
CONST LAST = 8190
DIM flags(LAST)
FOR iteration = 1 TO 300
  count = 0
  FOR i = 0 TO LAST
    flags(i) = 1
  NEXT
  FOR i = 0 TO LAST
    IF flags(i) THEN
      prime = i + i + 3
      k = i + prime
      DO WHILE k <= LAST
        flags(k) = 0
        k = k + prime
      LOOP
      count = count + 1
    END IF
  NEXT
NEXT
