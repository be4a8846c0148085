// Recursive Fibonacci.
#include <cstdio>

// noinline keeps the recursion real: the compiler may not fold it into a loop.
[[gnu::noinline]] static long Fib(int aN)
{
    return aN < 2 ? aN : Fib(aN - 1) + Fib(aN - 2);
}

int main(int aArgc, char**)
{
    // The argument count keeps the call from being evaluated at compile time.
    std::printf("%ld\n", Fib(31 + aArgc));
}
