/*
 * Maps program file names onto the two directories. Open checks the name first, then opens a
 * whole-file stream for save files or a read-only stream for anything else. Close commits only
 * whole-file streams.
 */
#include "tools/qbrun/CProgramFiles.h"

#include "qbasic/System/CProgramFileName.h"
#include "util/CFileStream.h"
#include "util/CWholeFileStream.h"
#include "util/Utf8Path.h"

namespace QBRun
{

CProgramFiles::CProgramFiles(std::filesystem::path aDataDirectory, std::filesystem::path aSaveDirectory,
                             std::ostream& aLog)
    : mDataDirectory(std::move(aDataDirectory)), mSaveDirectory(std::move(aSaveDirectory)), mLog(aLog)
{
}

std::unique_ptr<Util::IByteStream> CProgramFiles::Open(const std::string& aPath)
{
    using QBasic::System::CProgramFileName;
    // A refused name is logged and yields null before any path is built from it.
    if (const char* refusal = CProgramFileName::Refusal(aPath))
    {
        mLog << CProgramFileName::RefusalLog(aPath, refusal) << '\n';
        return nullptr;
    }
    if (CProgramFileName::IsSaveFile(aPath))
    {
        auto save = Util::CWholeFileStream::Open(mSaveDirectory / Util::PathFromUtf8(aPath));
        // A save file that cannot be read is logged but still returned, so the program can write
        // it anew.
        if (!save->ReadFailure().empty())
        {
            mLog << "Unable to read save file " << aPath << " (" << save->ReadFailure() << ")\n";
        }
        return save;
    }
    return Util::CFileStream::Open(mDataDirectory / Util::PathFromUtf8(aPath), Util::CFileStream::EAccess::Read);
}

void CProgramFiles::Close(std::unique_ptr<Util::IByteStream> aStream)
{
    // Other streams are simply released when aStream goes out of scope; a non-empty Commit result
    // is the failure text.
    if (auto* save = dynamic_cast<Util::CWholeFileStream*>(aStream.get()))
    {
        if (const std::string failure = save->Commit(); !failure.empty())
        {
            mLog << "Unable to write save file " << save->Path().filename().string() << " (" << failure << ")\n";
        }
    }
}

} // namespace QBRun
