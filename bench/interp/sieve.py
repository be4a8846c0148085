# Sieve of Eratosthenes over 8191 flags, repeated; counts the primes found.
LAST = 8190
flags = [0] * (LAST + 1)
for iteration in range(100):
    count = 0
    for i in range(LAST + 1):
        flags[i] = 1
    for i in range(LAST + 1):
        if flags[i]:
            prime = i + i + 3
            k = i + prime
            while k <= LAST:
                flags[k] = 0
                k = k + prime
            count = count + 1
print(count)
