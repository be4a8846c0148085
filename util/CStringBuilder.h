#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Util
{

// Collects Unicode characters into a UTF-8 string.
class CStringBuilder
{
public:
    // Appends the UTF-8 form (1 to 4 bytes) of aChar and counts one character;
    // requires a Unicode scalar value (at most U+10FFFF, not a surrogate).
    void AppendChar(char32_t aChar);
    // The bytes appended so far, as a view of the buffer, not a copy. The view is
    // valid until the next AppendChar or Clear: the buffer may move when it grows.
    std::string_view GetString() const { return {mData.get(), mSize}; }
    // The number of characters appended (not bytes).
    std::int32_t GetLength() const { return mLength; }
    // Empties the builder and keeps its buffer, so that one builder can assemble
    // text after text without allocating again.
    void Clear();

private:
    // Ensures room for aCapacity bytes; a smaller buffer grows to the largest of
    // twice its size, aCapacity and 8.
    void Allocate(std::size_t aCapacity);

    std::unique_ptr<char[]> mData; // the buffer; mCapacity bytes long
    std::size_t mCapacity = 0;
    std::size_t mSize = 0;       // bytes in use
    std::int32_t mLength = 0;    // characters appended
};

} // namespace Util
