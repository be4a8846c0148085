#pragma once

#include "tools/genprog/IChoices.h"

#include <cstdint>

namespace GenProg
{

// Choices from SplitMix64 over a seed. Written out rather than taken from <random>, whose
// distributions differ between standard libraries: a seed must give the same program on
// every machine and with every compiler.
class CSeededChoices final : public IChoices
{
public:
    explicit CSeededChoices(std::uint64_t aSeed) : mState(aSeed) {}

    std::uint32_t Below(std::uint32_t aCount) override;

private:
    std::uint64_t mState;
};

} // namespace GenProg
