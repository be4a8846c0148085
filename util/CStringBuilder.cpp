/*
 * Encodes Unicode scalar values as UTF-8 into one growable buffer. AppendChar checks the value,
 * builds 1 to 4 bytes, makes room with Allocate and appends them. Clear only resets the counts, so
 * the same buffer is reused.
 */
#include "util/CStringBuilder.h"

#include "util/Contracts.h"

#include <algorithm>
#include <cstring>

namespace Util
{

void CStringBuilder::AppendChar(char32_t aChar)
{
    // Require throws CContractViolation, so nothing is appended for a surrogate or a value past
    // U+10FFFF.
    Require(aChar <= 0x10FFFF && (aChar < 0xD800 || aChar > 0xDFFF), "a Unicode scalar value");
    char bytes[4];
    std::size_t count = 0;
    if (aChar < 0x80)
    {
        bytes[count++] = static_cast<char>(aChar);
    }
    else if (aChar < 0x800)
    {
        // For example U+00E9: 0xC0 + (0xE9 >> 6) = 0xC3, then 0x80 + (0xE9 & 0x3F) = 0xA9.
        bytes[count++] = static_cast<char>(0xC0 + (aChar >> 6));
        bytes[count++] = static_cast<char>(0x80 + (aChar & 0x3F));
    }
    else if (aChar < 0x10000)
    {
        bytes[count++] = static_cast<char>(0xE0 + (aChar >> 12));
        bytes[count++] = static_cast<char>(0x80 + ((aChar >> 6) & 0x3F));
        bytes[count++] = static_cast<char>(0x80 + (aChar & 0x3F));
    }
    else
    {
        bytes[count++] = static_cast<char>(0xF0 + (aChar >> 18));
        bytes[count++] = static_cast<char>(0x80 + ((aChar >> 12) & 0x3F));
        bytes[count++] = static_cast<char>(0x80 + ((aChar >> 6) & 0x3F));
        bytes[count++] = static_cast<char>(0x80 + (aChar & 0x3F));
    }
    Allocate(mSize + count);
    std::memcpy(mData.get() + mSize, bytes, count);
    mSize += count;
    ++mLength;
}

void CStringBuilder::Clear()
{
    mSize = 0;
    mLength = 0;
}

void CStringBuilder::Allocate(std::size_t aCapacity)
{
    if (aCapacity <= mCapacity)
    {
        return;
    }
    // For example a full buffer of 8 that needs 9 grows to max(16, 9, 8) = 16; doubling keeps
    // repeated appends amortized constant.
    const std::size_t capacity = std::max({mCapacity * 2, aCapacity, std::size_t{8}});
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    // The new buffer starts uninitialized; only the mSize bytes in use are carried over, and the
    // old buffer is freed by the move.
    if (mSize > 0)
    {
        std::memcpy(data.get(), mData.get(), mSize);
    }
    mData = std::move(data);
    mCapacity = capacity;
}

} // namespace Util
