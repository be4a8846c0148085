/*
 * Serves a program's OPENs from in-memory byte vectors. Open hands out a CMemoryStream over a copy
 * of the file and records the name it was opened under. Close writes the stream's bytes back only
 * for save files, so writes to any other file are lost.
 */
#include "tests/fuzz/harness/CFuzzFiles.h"

#include "qbasic/System/CProgramFileName.h"
#include "util/CMemoryStream.h"

namespace Fuzz
{

void CFuzzFiles::Add(const std::string& aName, std::vector<std::uint8_t> aContents)
{
    mFiles[aName] = std::move(aContents);
}

std::unique_ptr<Util::IByteStream> CFuzzFiles::Open(const std::string& aPath)
{
    using QBasic::System::CProgramFileName;
    if (CProgramFileName::Refusal(aPath) != nullptr)
    {
        return nullptr;
    }
    // Find looks in this run's files before mReadOnly, so a file added or written in this run
    // shadows a read-only one of the same name; a missing save file opens empty.
    const std::vector<std::uint8_t>* existing = Find(aPath);
    if (existing == nullptr && !CProgramFileName::IsSaveFile(aPath))
    {
        return nullptr;
    }
    std::vector<std::uint8_t> contents = existing == nullptr ? std::vector<std::uint8_t>() : *existing;
    auto stream = std::make_unique<Util::CMemoryStream>(std::move(contents));
    mOpen[stream.get()] = aPath;
    return stream;
}

const std::vector<std::uint8_t>* CFuzzFiles::Find(const std::string& aName) const
{
    for (const CFileContents* files : {&mFiles, mReadOnly})
    {
        if (files != nullptr)
        {
            if (const auto file = files->find(aName); file != files->end())
            {
                return &file->second;
            }
        }
    }
    return nullptr;
}

void CFuzzFiles::Close(std::unique_ptr<Util::IByteStream> aStream)
{
    const auto open = mOpen.find(aStream.get());
    if (open == mOpen.end())
    {
        // A stream that is not in mOpen is just dropped.
        return;
    }
    if (QBasic::System::CProgramFileName::IsSaveFile(open->second))
    {
        // The cast holds because every stream in mOpen was made by Open as a CMemoryStream.
        mFiles[open->second] = static_cast<const Util::CMemoryStream&>(*aStream).Data();
    }
    mOpen.erase(open);
}

} // namespace Fuzz
