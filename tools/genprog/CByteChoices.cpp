/*
 * Reads one byte per choice, or two big-endian bytes when aCount exceeds 256, pads with zeros once
 * the input ends, and returns the value modulo aCount.
 */
#include "tools/genprog/CByteChoices.h"

#include "util/Contracts.h"

namespace GenProg
{

std::uint32_t CByteChoices::Below(std::uint32_t aCount)
{
    Util::Require(aCount > 0, "a choice among at least one");
    std::uint32_t value = 0;
    const int bytes = aCount > 256 ? 2 : 1;
    for (int byte = 0; byte < bytes; ++byte)
    {
        value = value << 8 | (mNext < mBytes.size() ? mBytes[mNext++] : 0);
    }
    return value % aCount;
}

} // namespace GenProg
