#pragma once

#include <string>

namespace Core
{

// Turns the file names of the engine's two directories into paths.
class IFileSystem
{
public:
    virtual ~IFileSystem() = default;

    // The file aFileName of the read-only data directory (beside the executable
    // or, installed, in the installation's data folder).
    virtual std::string GetDataFilePath(const std::string& aFileName) const = 0;
    // The file aFileName of the per-user local directory (created when missing).
    virtual std::string GetLocalFilePath(const std::string& aFileName) const = 0;
    // The per-user local directory, created when missing.
    virtual std::string GetLocalDirectoryPath() const = 0;
};

} // namespace Core
