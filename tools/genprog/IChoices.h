#pragma once

#include <cstdint>

namespace GenProg
{

// Where the generator's decisions come from: a seeded random sequence for the command
// line, or the bytes of a fuzzer's input, so that the fuzzer's mutations become changes
// of program structure.
class IChoices
{
public:
    virtual ~IChoices() = default;

    // A number from 0 to aCount - 1; aCount is at least 1.
    virtual std::uint32_t Below(std::uint32_t aCount) = 0;
};

} // namespace GenProg
