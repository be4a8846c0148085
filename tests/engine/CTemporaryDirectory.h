#pragma once

#include <filesystem>
#include <string>

// A fresh directory under the system's temporary folder, removed with its
// contents by the destructor.
class CTemporaryDirectory
{
public:
    CTemporaryDirectory();
    ~CTemporaryDirectory();
    CTemporaryDirectory(const CTemporaryDirectory&) = delete;
    CTemporaryDirectory& operator=(const CTemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    // Writes aContents to the file aName inside the directory; returns its path.
    std::filesystem::path WriteFile(const std::string& aName, const std::string& aContents) const;

private:
    std::filesystem::path mPath;
};
