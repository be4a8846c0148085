/*
 * Implements the in-memory stream as a vector and a signed position that may lie past its end.
 * Reads copy from the position and stop at the end. Write grows the vector, zero-filling any gap,
 * and overwrites. Seek refuses only results below zero or beyond the 64-bit range.
 */
#include "util/CMemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Util
{

bool CMemoryStream::ReadByte(std::uint8_t& aByte)
{
    if (AtEnd())
    {
        return false;
    }
    // AtEnd has ruled out a position at or past the size, so the index is in range.
    aByte = mData[static_cast<std::size_t>(mPosition++)];
    return true;
}

std::size_t CMemoryStream::Read(std::span<std::uint8_t> aBuffer)
{
    const std::size_t count = std::min(aBuffer.size(), Remaining());
    if (count > 0)
    {
        std::memcpy(aBuffer.data(), mData.data() + mPosition, count);
        mPosition += static_cast<std::int64_t>(count);
    }
    return count;
}

bool CMemoryStream::ReadExactly(std::span<std::uint8_t> aBuffer)
{
    // All or nothing: a short stream returns false and leaves the position unchanged.
    if (aBuffer.size() > Remaining())
    {
        return false;
    }
    Read(aBuffer);
    return true;
}

std::size_t CMemoryStream::Write(std::span<const std::uint8_t> aData)
{
    // Even an empty write past the end grows the data up to the position.
    const auto end = static_cast<std::size_t>(mPosition) + aData.size();
    if (end > mData.size())
    {
        mData.resize(end);
    }
    if (!aData.empty())
    {
        std::memcpy(mData.data() + mPosition, aData.data(), aData.size());
    }
    mPosition = static_cast<std::int64_t>(end);
    return aData.size();
}

bool CMemoryStream::Seek(std::int64_t aOffset, ESeekOrigin aOrigin)
{
    const std::int64_t base = aOrigin == ESeekOrigin::Begin ? 0 : mPosition;
    // Rejects a result below zero and, for a positive offset, a sum that would overflow; any
    // origin other than Begin counts from the current position.
    if (aOffset < -base || (aOffset > 0 && base > std::numeric_limits<std::int64_t>::max() - aOffset))
    {
        return false;
    }
    mPosition = base + aOffset;
    return true;
}

std::size_t CMemoryStream::Remaining() const
{
    // The AtEnd check keeps a position past the end from underflowing the unsigned subtraction.
    return AtEnd() ? 0 : mData.size() - static_cast<std::size_t>(mPosition);
}

} // namespace Util
