#pragma once

#include "util/IByteStream.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Util
{

// A byte stream held in memory: for tests, the headless runner and any caller
// that has its bytes at hand. Seeking past the end is allowed; a write there
// fills the gap with zero bytes.
class CMemoryStream final : public IByteStream
{
public:
    CMemoryStream() = default;
    explicit CMemoryStream(std::vector<std::uint8_t> aData) : mData(std::move(aData)) {}
    explicit CMemoryStream(std::string_view aData) : mData(aData.begin(), aData.end()) {}

    bool AtEnd() const override { return mPosition >= Size(); }
    bool ReadByte(std::uint8_t& aByte) override;
    std::size_t Read(std::span<std::uint8_t> aBuffer) override;
    bool ReadExactly(std::span<std::uint8_t> aBuffer) override;
    std::size_t Write(std::span<const std::uint8_t> aData) override;
    bool Seek(std::int64_t aOffset, ESeekOrigin aOrigin) override;
    std::int64_t Position() const override { return mPosition; }
    std::int64_t Size() const override { return static_cast<std::int64_t>(mData.size()); }

    const std::vector<std::uint8_t>& Data() const { return mData; }

private:
    std::size_t Remaining() const;

    std::vector<std::uint8_t> mData;
    std::int64_t mPosition = 0;
};

} // namespace Util
