#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Util
{

enum class ESeekOrigin : std::int32_t
{
    Begin = 0,
    Current = 1,
};

// A seekable stream of bytes: what the engine's file streams give, what the text
// reader reads source files from and what the program's numbered files use.
// Failed reads and writes are reported by their counts or results, never thrown.
class IByteStream
{
public:
    virtual ~IByteStream() = default;

    // True when the position has reached the size.
    virtual bool AtEnd() const = 0;
    // Reads the byte at the position; false (and nothing read) at the end.
    virtual bool ReadByte(std::uint8_t& aByte) = 0;
    // Reads up to aBuffer.size() bytes; returns how many were read.
    virtual std::size_t Read(std::span<std::uint8_t> aBuffer) = 0;
    // Reads exactly aBuffer.size() bytes; false when fewer are left (the position
    // is then unchanged).
    virtual bool ReadExactly(std::span<std::uint8_t> aBuffer) = 0;
    // Writes the bytes at the position, growing the stream; returns how many were written.
    virtual std::size_t Write(std::span<const std::uint8_t> aData) = 0;
    // Moves the position; false when the target lies before the start.
    virtual bool Seek(std::int64_t aOffset, ESeekOrigin aOrigin) = 0;
    virtual std::int64_t Position() const = 0;
    virtual std::int64_t Size() const = 0;
};

} // namespace Util
