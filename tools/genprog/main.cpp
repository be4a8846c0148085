// genprog: writes random valid dialect programs.
//
//     genprog --seed N [--count K]
//
// Writes the program of seed N to standard output, or with --count the programs of
// seeds N to N + K - 1, each after a line "' seed S". The same seed gives the same
// program on every machine.
#include "tools/genprog/CProgramGenerator.h"
#include "tools/genprog/CSeededChoices.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>

namespace
{

bool ReadNumber(std::string_view aText, std::uint64_t& aValue)
{
    const auto result = std::from_chars(aText.data(), aText.data() + aText.size(), aValue);
    return result.ec == std::errc() && result.ptr == aText.data() + aText.size();
}

} // namespace

int main(int aArgc, char** aArgv)
{
    std::uint64_t seed = 0;
    std::uint64_t count = 0;
    bool seedGiven = false;
    for (int index = 1; index + 1 < aArgc; index += 2)
    {
        const std::string_view option = aArgv[index];
        std::uint64_t& value = option == "--seed" ? seed : count;
        if ((option != "--seed" && option != "--count") || !ReadNumber(aArgv[index + 1], value))
        {
            seedGiven = false;
            break;
        }
        seedGiven = seedGiven || option == "--seed";
    }
    if (!seedGiven || aArgc % 2 == 0)
    {
        std::cerr << "usage: genprog --seed N [--count K]\n";
        return 64;
    }
    if (count == 0)
    {
        GenProg::CSeededChoices choices(seed);
        std::cout << GenProg::CProgramGenerator(choices).Generate();
        return 0;
    }
    for (std::uint64_t next = seed; next < seed + count; ++next)
    {
        GenProg::CSeededChoices choices(next);
        std::cout << "' seed " << next << "\n" << GenProg::CProgramGenerator(choices).Generate();
    }
    return 0;
}
