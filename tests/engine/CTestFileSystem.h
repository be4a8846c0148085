#pragma once

#include "engine/Core/IFileSystem.h"

#include <filesystem>

// Data files in <root>/Data, local files in <root>/Local, the local directory
// made on demand; mLocalDirectoryBroken makes every local operation fail the way
// a file in the way of the directory does.
class CTestFileSystem : public Core::IFileSystem
{
public:
    explicit CTestFileSystem(const std::filesystem::path& aRoot);

    std::string GetDataFilePath(const std::string& aFileName) const override;
    std::string GetLocalFilePath(const std::string& aFileName) const override;
    std::string GetLocalDirectoryPath() const override;

    std::filesystem::path mRoot;
    bool mLocalDirectoryBroken = false;
};
