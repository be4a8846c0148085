# Sieve of Eratosthenes over 8191 flags, repeated; counts the primes found.
LAST = 8190
ROUNDS = 300


def main():
    # Everything lives in a function so that names are fast locals.
    flags = [0] * (LAST + 1)
    count = 0
    for iteration in range(ROUNDS):
        count = 0
        for i in range(LAST + 1):
            flags[i] = 1
        for i in range(LAST + 1):
            if flags[i]:
                prime = i + i + 3
                for k in range(i + prime, LAST + 1, prime):
                    flags[k] = 0
                count = count + 1
    print(count)


main()
