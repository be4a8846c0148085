/*
 * Serves the interpreter's file opens from memory: Open reads a whole data file under the data
 * directory into a memory stream, or returns a fresh empty stream for any save file, and Close
 * lets the stream go.
 */
#include "bench/game/CDirectoryFiles.h"

#include "util/CMemoryStream.h"

#include <fstream>
#include <iterator>

namespace GameBench
{

CDirectoryFiles::CDirectoryFiles(std::filesystem::path aDataDir) : mDataDir(std::move(aDataDir)) {}

std::unique_ptr<Util::IByteStream> CDirectoryFiles::Open(const std::string& aPath)
{
    if (aPath.ends_with(".sav"))
        return std::make_unique<Util::CMemoryStream>();
    std::ifstream file(mDataDir / aPath, std::ios::binary);
    // A missing or unreadable file yields nullptr, not an exception.
    if (!file)
        return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return std::make_unique<Util::CMemoryStream>(std::move(bytes));
}

void CDirectoryFiles::Close(std::unique_ptr<Util::IByteStream>) {}

} // namespace GameBench
