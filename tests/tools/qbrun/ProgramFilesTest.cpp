/*
 * Tests CProgramFiles, which opens files by name for a program inside a data folder and a save
 * folder and logs each refused name to a stream. The fixture creates both folders under a
 * temporary root named after the process id, so that parallel runs keep apart, and deletes the
 * whole tree after each test.
 */
#include "tools/qbrun/CProgramFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace QBRun
{
namespace
{

using namespace std::string_literals;

class ProgramFilesTest : public ::testing::Test
{
protected:
    ProgramFilesTest()
    {
        std::filesystem::create_directories(mSaves);
        std::filesystem::create_directories(mData);
    }
    ~ProgramFilesTest() override { std::filesystem::remove_all(mRoot); }

    const std::filesystem::path mRoot =
        std::filesystem::temp_directory_path() / ("qbrun-files-" + std::to_string(::getpid()));
    const std::filesystem::path mSaves = mRoot / "saves";
    const std::filesystem::path mData = mRoot / "data";
    std::ostringstream mLog;
    // Declared after mData, mSaves and mLog because members are built in declaration order and
    // mFiles uses all three; the folders themselves are created later, in the constructor body.
    CProgramFiles mFiles{mData, mSaves, mLog};
};

TEST_F(ProgramFilesTest, ARefusedNameTouchesNoFileAndIsLoggedWithTheReason)
{
    // Cut at the zero byte, this name would create "evil" in the save folder.
    EXPECT_EQ(mFiles.Open("evil\0.sav"s), nullptr);
    // The separator is refused before any path is formed, so nothing can appear next to the save
    // folder.
    EXPECT_EQ(mFiles.Open("../escape.sav"), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(mSaves));
    EXPECT_FALSE(std::filesystem::exists(mRoot / "escape.sav"));
    // The log escapes the zero byte as \x00, so each message stays on one printable line and shows
    // the exact name that was refused.
    EXPECT_EQ(mLog.str(), "Refused to open the file \"evil\\x00.sav\": the name contains a control character.\n"
                          "Refused to open the file \"../escape.sav\": the name contains a folder separator.\n");
}

TEST_F(ProgramFilesTest, SaveFilesAreMadeInTheSaveFolderWhenWritten)
{
    auto stream = mFiles.Open("slot1.sav");
    ASSERT_NE(stream, nullptr);
    mFiles.Close(std::move(stream));
    EXPECT_FALSE(std::filesystem::exists(mSaves / "slot1.sav")) << "looking into a slot makes nothing";
    // A single written byte is enough to make the file appear, with a size of 1, and successful
    // opens log nothing.
    stream = mFiles.Open("slot1.sav");
    const std::uint8_t byte = 1;
    stream->Write({&byte, 1});
    mFiles.Close(std::move(stream));
    EXPECT_EQ(std::filesystem::file_size(mSaves / "slot1.sav"), 1u);
    EXPECT_EQ(mLog.str(), "");
}

} // namespace
} // namespace QBRun
