/*
 * Wraps a CMemoryStream loaded whole by ReadWholeFile. Reads, seeks and writes all work on the
 * memory copy, and Write also records how far the writes reached. Commit hands the bytes up to
 * that point to ReplaceFile. A read failure becomes the stream's content while the file stays
 * writable. Unavailable also sets a refusal, so its Commit never touches the file.
 */
#include "util/CWholeFileStream.h"

#include "util/ReadWholeFile.h"
#include "util/ReplaceFile.h"

#include <algorithm>

namespace Util
{

std::unique_ptr<CWholeFileStream> CWholeFileStream::Open(const std::filesystem::path& aPath)
{
    SWholeFile file = ReadWholeFile(aPath, SizeLimit);
    if (file.mState == SWholeFile::EState::Unreadable)
    {
        // The reason becomes the content, so a reader meets that line rather than empty text; the
        // refusal stays empty, so a write replaces the unreadable file.
        return std::unique_ptr<CWholeFileStream>(
            new CWholeFileStream(aPath, CMemoryStream(file.mFailure + "\n"), file.mFailure, {}));
    }
    return std::unique_ptr<CWholeFileStream>(new CWholeFileStream(aPath, CMemoryStream(std::move(file.mBytes)), {}, {}));
}

std::unique_ptr<CWholeFileStream> CWholeFileStream::Unavailable(const std::filesystem::path& aPath,
                                                                const std::string& aFailure)
{
    return std::unique_ptr<CWholeFileStream>(
        new CWholeFileStream(aPath, CMemoryStream(aFailure + "\n"), aFailure, aFailure));
}

CWholeFileStream::CWholeFileStream(std::filesystem::path aPath, CMemoryStream aContent, std::string aReadFailure,
                                   std::string aWriteRefusal)
    : mPath(std::move(aPath)), mContent(std::move(aContent)), mReadFailure(std::move(aReadFailure)),
      mWriteRefusal(std::move(aWriteRefusal))
{
}

std::size_t CWholeFileStream::Write(std::span<const std::uint8_t> aData)
{
    const std::int64_t position = mContent.Position();
    // Checking the position first keeps the unsigned subtraction from underflowing; a write that
    // would pass the limit writes nothing at all.
    if (position > static_cast<std::int64_t>(SizeLimit) ||
        aData.size() > SizeLimit - static_cast<std::size_t>(position))
    {
        return 0;
    }
    const std::size_t written = mContent.Write(aData);
    // Even an empty write marks the stream as written. For example, with 100 bytes read, a seek to
    // 10 and 5 bytes written give 15, and Commit keeps only those 15 bytes.
    mWrittenEnd = std::max(mWrittenEnd.value_or(0), mContent.Position());
    return written;
}

std::string CWholeFileStream::Commit()
{
    if (!mWrittenEnd)
    {
        return {};
    }
    if (!mWriteRefusal.empty())
    {
        return mWriteRefusal;
    }
    const std::vector<std::uint8_t>& bytes = mContent.Data();
    return ReplaceFile(mPath, std::span(bytes).first(static_cast<std::size_t>(*mWrittenEnd)));
}

} // namespace Util
