// Sieve of Eratosthenes over 8191 flags, repeated; counts the primes found.
#include <cstdio>

int main()
{
    // Flag i stands for the odd number 2i + 3, so the 8191 flags cover 3 to 16383.
    constexpr int kLast = 8190;
    // volatile keeps every flag store and load in memory, so the repeated passes cannot be
    // optimised away.
    static volatile short flags[kLast + 1];
    int count = 0;
    for (int iteration = 1; iteration <= 300; ++iteration) {
        count = 0;
        for (int i = 0; i <= kLast; ++i) {
            flags[i] = 1;
        }
        for (int i = 0; i <= kLast; ++i) {
            if (flags[i] != 0) {
                const int prime = i + i + 3;
                for (int k = i + prime; k <= kLast; k += prime) {
                    flags[k] = 0;
                }
                ++count;
            }
        }
    }
    std::printf("%d\n", count);
}
