#pragma once

#include "qbasic/IFileSystemExternal.h"

#include <filesystem>

namespace GameBench
{

// The program's files for a benchmark run: data files are read from one
// directory into memory, so disk access never enters a timed Step; save files
// (".sav") start empty and live in memory only.
class CDirectoryFiles final : public QBasic::IFileSystemExternal
{
public:
    explicit CDirectoryFiles(std::filesystem::path aDataDir);

    std::unique_ptr<Util::IByteStream> Open(const std::string& aPath) override;
    void Close(std::unique_ptr<Util::IByteStream> aStream) override;

private:
    std::filesystem::path mDataDir;
};

} // namespace GameBench
