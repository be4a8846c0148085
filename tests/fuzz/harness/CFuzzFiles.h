#pragma once

#include "qbasic/IFileSystemExternal.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Fuzz
{

using CFileContents = std::map<std::string, std::vector<std::uint8_t>>;

// The program's files in memory, so that a fuzzed program reaches no file of the machine
// and a run costs no disk access. Names follow the game's rule (plain names only; a name
// ending in ".sav" can be created, any other must exist); a file written and closed keeps
// what was written for the next OPEN. Read-only files (the game's data) can be shared
// between runs.
class CFuzzFiles final : public QBasic::IFileSystemExternal
{
public:
    explicit CFuzzFiles(const CFileContents* aReadOnly = nullptr) : mReadOnly(aReadOnly) {}

    void Add(const std::string& aName, std::vector<std::uint8_t> aContents);

    std::unique_ptr<Util::IByteStream> Open(const std::string& aPath) override;
    void Close(std::unique_ptr<Util::IByteStream> aStream) override;

private:
    // A file written in this run, else a read-only one; null when there is none.
    const std::vector<std::uint8_t>* Find(const std::string& aName) const;

    const CFileContents* mReadOnly;
    CFileContents mFiles;
    // The name each open stream was opened under.
    std::map<const Util::IByteStream*, std::string> mOpen;
};

} // namespace Fuzz
