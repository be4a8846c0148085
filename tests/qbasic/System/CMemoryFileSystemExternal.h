#pragma once

#include "qbasic/IFileSystemExternal.h"
#include "util/CMemoryStream.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QBasic::System
{

// A host file system held in memory: each named file is a byte vector. Open hands out a
// memory stream over a copy, Close stores what the stream holds back under its name, so a
// test sees what the program wrote once the file is closed. Files named "*.ro" refuse every
// write, as a read-only data file would.
class CMemoryFileSystemExternal final : public IFileSystemExternal
{
public:
    std::unique_ptr<Util::IByteStream> Open(const std::string& aPath) override
    {
        const auto file = mFiles.find(aPath);
        if (file == mFiles.end())
        {
            return nullptr;
        }
        ++mOpenStreams;
        auto stream = std::make_unique<CNamedStream>(aPath, file->second);
        return stream;
    }

    void Close(std::unique_ptr<Util::IByteStream> aStream) override
    {
        auto& stream = dynamic_cast<CNamedStream&>(*aStream);
        mFiles[stream.mName] = stream.mBytes.Data();
        --mOpenStreams;
    }

    std::map<std::string, std::vector<std::uint8_t>> mFiles;
    // Streams handed out and not yet given back.
    int mOpenStreams = 0;

private:
    class CNamedStream final : public Util::IByteStream
    {
      public:
        CNamedStream(std::string aName, std::vector<std::uint8_t> aBytes)
            : mName(std::move(aName)), mBytes(std::move(aBytes)), mReadOnly(mName.ends_with(".ro"))
        {
        }

        bool AtEnd() const override { return mBytes.AtEnd(); }
        bool ReadByte(std::uint8_t& aByte) override { return mBytes.ReadByte(aByte); }
        std::size_t Read(std::span<std::uint8_t> aBuffer) override { return mBytes.Read(aBuffer); }
        bool ReadExactly(std::span<std::uint8_t> aBuffer) override { return mBytes.ReadExactly(aBuffer); }
        std::size_t Write(std::span<const std::uint8_t> aData) override
        {
            return mReadOnly ? 0 : mBytes.Write(aData);
        }
        bool Seek(std::int64_t aOffset, Util::ESeekOrigin aOrigin) override
        {
            return mBytes.Seek(aOffset, aOrigin);
        }
        std::int64_t Position() const override { return mBytes.Position(); }
        std::int64_t Size() const override { return mBytes.Size(); }

        std::string mName;
        Util::CMemoryStream mBytes;
        bool mReadOnly;
    };
};

} // namespace QBasic::System
