#include "tools/genprog/CSeededChoices.h"

#include "util/Contracts.h"

namespace GenProg
{

std::uint32_t CSeededChoices::Below(std::uint32_t aCount)
{
    Util::Require(aCount > 0, "a choice among at least one");
    mState += 0x9E3779B97F4A7C15ULL;
    std::uint64_t mixed = mState;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    mixed ^= mixed >> 31;
    // The upper 32 bits scaled to the range: no bias worth speaking of for small counts.
    return static_cast<std::uint32_t>(((mixed >> 32) * aCount) >> 32);
}

} // namespace GenProg
