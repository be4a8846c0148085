#pragma once

#include "tools/genprog/IChoices.h"

#include <cstdint>
#include <span>

namespace GenProg
{

// Choices read from a fuzzer's input, one byte (two for larger counts) per choice; once
// the bytes run out every choice is 0, which the generator reads as "the smallest
// program from here on", so every input gives a finished, valid program.
class CByteChoices final : public IChoices
{
public:
    explicit CByteChoices(std::span<const std::uint8_t> aBytes) : mBytes(aBytes) {}

    std::uint32_t Below(std::uint32_t aCount) override;

private:
    std::span<const std::uint8_t> mBytes;
    std::size_t mNext = 0;
};

} // namespace GenProg
