/*
 * Checks how Core::CFileSystem resolves paths: data files in a Data folder beside the executable
 * or in an installed share/games folder, and a per-user local folder under XDG_DATA_HOME, or under
 * HOME/.local/share when that variable is unset or relative, created on first use.
 * CScopedEnvironment swaps the environment variables for each test, and the fixture's member order
 * makes the file system see the temporary data home.
 */
#include "tests/engine/CTemporaryDirectory.h"

#include "engine/Core/CFileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace
{

// Sets an environment variable for the test's lifetime and restores it afterwards.
class CScopedEnvironment
{
public:
    // The name pointer is kept, not copied, so it must outlive the object; string literals do.
    CScopedEnvironment(const char* aName, const std::optional<std::string>& aValue) : mName(aName)
    {
        if (const char* old = std::getenv(aName))
        {
            // Copied at once, since a later setenv or unsetenv may invalidate the pointer getenv
            // returned.
            mOldValue = old;
        }
        Set(aValue);
    }
    // Restores the saved value, or unsets the variable when there was none before; nested objects
    // for one name unwind in reverse order.
    ~CScopedEnvironment() { Set(mOldValue); }

private:
    void Set(const std::optional<std::string>& aValue)
    {
        if (aValue)
        {
            ::setenv(mName, aValue->c_str(), 1);
        }
        else
        {
            ::unsetenv(mName);
        }
    }

    const char* mName;
    std::optional<std::string> mOldValue;
};

class FileSystemTest : public ::testing::Test
{
protected:
    CTemporaryDirectory mRoot;
    // Members are built in declaration order: the directory exists before XDG_DATA_HOME names it,
    // and the variable is set before mFileSystem is constructed; on destruction the variable is
    // restored only after the file system is gone.
    CScopedEnvironment mDataHome{"XDG_DATA_HOME", mRoot.Path().string()};
    Core::CFileSystem mFileSystem;
};

TEST_F(FileSystemTest, DataFilesLiveInDataBesideTheExecutable)
{
    // /proc/self/exe links to the running test binary, so its folder is where Data is expected.
    const auto executableDirectory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(mFileSystem.GetDataFilePath("RPG.BAS"), (executableDirectory / "Data" / "RPG.BAS").string());
    // An absolute name replaces the data directory.
    EXPECT_EQ(mFileSystem.GetDataFilePath("/etc/hostname"), "/etc/hostname");
}

TEST_F(FileSystemTest, AnInstalledGameFindsItsDataFolderUnderShareGamesAndTheBuildLayoutWins)
{
    const auto prefix = mRoot.Path() / "usr";
    const std::string executable = (prefix / "games" / "brindlemoor").string();
    std::filesystem::create_directories(prefix / "games");
    // Neither folder: the build layout's name, so a missing file names where it was looked for.
    EXPECT_EQ(Core::CFileSystem::GetDataDirectoryPath(executable), (prefix / "games" / "Data").string());
    // With only share/games/brindlemoor present, that folder is chosen; its last part matches the
    // executable's file name.
    std::filesystem::create_directories(prefix / "share" / "games" / "brindlemoor");
    EXPECT_EQ(Core::CFileSystem::GetDataDirectoryPath(executable),
              (prefix / "share" / "games" / "brindlemoor").string());
    // Once games/Data also exists it wins again, even though the share folder is still there.
    std::filesystem::create_directories(prefix / "games" / "Data");
    EXPECT_EQ(Core::CFileSystem::GetDataDirectoryPath(executable), (prefix / "games" / "Data").string());
}

TEST_F(FileSystemTest, LocalDirectoryIsCreatedInsideTheDataHomeOnFirstUse)
{
    mFileSystem.SetLocalDirectoryName("Brindlemoor");
    const auto directory = mRoot.Path() / "Brindlemoor";
    // Setting the name alone creates nothing on disk.
    EXPECT_FALSE(std::filesystem::exists(directory));

    EXPECT_EQ(mFileSystem.GetLocalFilePath("save1.sav"), (directory / "save1.sav").string());
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_EQ(mFileSystem.GetLocalDirectoryPath(), directory.string());
}

TEST_F(FileSystemTest, WithoutALocalDirectoryNameTheDataHomeItselfIsUsed)
{
    EXPECT_EQ(mFileSystem.GetLocalDirectoryPath(), mRoot.Path().string());
}

TEST_F(FileSystemTest, AFileInTheWayOfTheLocalDirectoryFailsEveryTime)
{
    mRoot.WriteFile("Brindlemoor", "not a directory");
    mFileSystem.SetLocalDirectoryName("Brindlemoor");
    // The second attempt shows the failure is not remembered or hidden after the first call; each
    // call throws again.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        try
        {
            mFileSystem.GetLocalFilePath("save0.sav");
            FAIL() << "no exception";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "Local data directory already exists as a file");
        }
    }
}

TEST_F(FileSystemTest, WithoutDataHomeTheHomesLocalShareIsUsedAndCreated)
{
    // Both an unset variable and a relative value fall back to HOME.
    for (const std::optional<std::string>& dataHome :
         {std::optional<std::string>(), std::optional<std::string>("relative/ignored")})
    {
        CTemporaryDirectory home;
        // Destroyed at the end of each pass, which restores XDG_DATA_HOME to the fixture's root
        // before the next pass.
        CScopedEnvironment unsetDataHome("XDG_DATA_HOME", dataHome);
        CScopedEnvironment homeVariable("HOME", home.Path().string());
        mFileSystem.SetLocalDirectoryName("Brindlemoor");

        EXPECT_EQ(mFileSystem.GetLocalDirectoryPath(), (home.Path() / ".local/share/Brindlemoor").string());
        EXPECT_TRUE(std::filesystem::is_directory(home.Path() / ".local/share/Brindlemoor"));
    }
}

TEST_F(FileSystemTest, ADataHomeThatCannotBeMadeIsReported)
{
    mRoot.WriteFile("file", "");
    // A path below a regular file can never be created, so making the base directory fails.
    CScopedEnvironment dataHome("XDG_DATA_HOME", (mRoot.Path() / "file" / "share").string());
    mFileSystem.SetLocalDirectoryName("Brindlemoor");
    try
    {
        mFileSystem.GetLocalDirectoryPath();
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Local data base directory does not exist");
    }
}

} // namespace
