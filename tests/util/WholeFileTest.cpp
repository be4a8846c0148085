// Reading files whole and replacing them whole: what a save slot or the settings
// file may be on the disk, and a write that cannot finish.
#include "tests/engine/CTemporaryDirectory.h"

#include "util/CWholeFileStream.h"
#include "util/ReadWholeFile.h"
#include "util/ReplaceFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Util::SWholeFile;

std::string Text(const std::vector<std::uint8_t>& aBytes)
{
    return {aBytes.begin(), aBytes.end()};
}

std::span<const std::uint8_t> Bytes(const std::string& aText)
{
    return {reinterpret_cast<const std::uint8_t*>(aText.data()), aText.size()};
}

std::string ReadBack(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// What a folder may hold under a file's name, made in aFolder as "slot".
struct SPlacement
{
    const char* mName;
    std::function<void(const std::filesystem::path&)> mMake;
    SWholeFile::EState mRead;
    std::string mReadFailure;
    // Why replacing it is refused; empty when it is replaced.
    std::string mWriteFailure;
};

const std::vector<SPlacement>& Placements()
{
    static const std::vector<SPlacement> placements = {
        {"nothing", [](const auto&) {}, SWholeFile::EState::Missing, "", ""},
        {"a file", [](const auto& aPath) { std::ofstream(aPath) << "old and longer"; }, SWholeFile::EState::Read, "",
         ""},
        {"a directory", [](const auto& aPath) { std::filesystem::create_directory(aPath); },
         SWholeFile::EState::Unreadable, "Is a directory", "Is a directory"},
        {"a named pipe", [](const auto& aPath) { ::mkfifo(aPath.c_str(), 0600); }, SWholeFile::EState::Unreadable,
         "not a regular file", "not a regular file"},
        {"a link to nothing, in a missing folder",
         [](const auto& aPath) { std::filesystem::create_symlink("gone/target", aPath); }, SWholeFile::EState::Missing,
         "", "No such file or directory"},
        {"a file larger than the limit",
         [](const auto& aPath) { std::ofstream(aPath) << std::string(Util::CWholeFileStream::SizeLimit + 1, 'x'); },
         SWholeFile::EState::Unreadable, "larger than 1000000 bytes", ""},
    };
    return placements;
}

TEST(WholeFileTest, EachPlacementReadsAndIsReplacedAsItShould)
{
    for (const SPlacement& placement : Placements())
    {
        SCOPED_TRACE(placement.mName);
        CTemporaryDirectory folder;
        const auto path = folder.Path() / "slot";
        placement.mMake(path);

        const SWholeFile read = Util::ReadWholeFile(path, Util::CWholeFileStream::SizeLimit);
        EXPECT_EQ(read.mState, placement.mRead);
        EXPECT_EQ(read.mFailure, placement.mReadFailure);

        EXPECT_EQ(Util::ReplaceFile(path, Bytes("new")), placement.mWriteFailure);
        if (placement.mWriteFailure.empty())
        {
            EXPECT_EQ(ReadBack(path), "new");
        }
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "slot.new")) << "no temporary file is left";
    }
}

TEST(WholeFileTest, ALinkKeepsPointingAndTheReplacedFileKeepsItsPermissions)
{
    CTemporaryDirectory folder;
    const auto target = folder.WriteFile("settings.real", "# mine\nold=1\n");
    ::chmod(target.c_str(), 0640);
    const auto link = folder.Path() / "settings.conf";
    std::filesystem::create_symlink("settings.real", link);

    EXPECT_EQ(Util::ReplaceFile(link, Bytes("# mine\nold=2\n")), "");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBack(target), "# mine\nold=2\n");
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

TEST(WholeFileTest, ATemporaryFileLeftByAnInterruptedWriteIsNoObstacle)
{
    CTemporaryDirectory folder;
    const auto path = folder.WriteFile("save1.sav", "whole old save");
    folder.WriteFile("save1.sav.new", "half a new");
    EXPECT_EQ(Util::ReplaceFile(path, Bytes("whole new save")), "");
    EXPECT_EQ(ReadBack(path), "whole new save");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save1.sav.new"));
}

TEST(WholeFileTest, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole)
{
    CTemporaryDirectory folder;
    const auto path = folder.WriteFile("save1.sav", "whole old save");
    // A file size limit fails the write the way a full disk does, in a child so that
    // the limit binds nothing else.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4, 4};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(Util::ReplaceFile(path, Bytes("a new save, longer than the disk allows")) == "File too large" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write is refused with its reason";
    EXPECT_EQ(ReadBack(path), "whole old save");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save1.sav.new"));
}

TEST(WholeFileTest, AStreamWritesOnlyWhatWasWrittenAndOnlyWhenSomethingWas)
{
    CTemporaryDirectory folder;
    const auto path = folder.WriteFile("save2.sav", "0123456789");
    const auto before = std::filesystem::last_write_time(path);

    auto reader = Util::CWholeFileStream::Open(path);
    std::vector<std::uint8_t> head(4);
    EXPECT_TRUE(reader->ReadExactly(head));
    EXPECT_EQ(Text(head), "0123");
    EXPECT_EQ(reader->Commit(), "");
    EXPECT_EQ(std::filesystem::last_write_time(path), before) << "reading writes nothing";

    auto writer = Util::CWholeFileStream::Open(path);
    writer->Write(Bytes("abc"));
    writer->Seek(1, Util::ESeekOrigin::Begin);
    writer->Write(Bytes("B"));
    EXPECT_EQ(writer->Commit(), "");
    EXPECT_EQ(ReadBack(path), "aBc") << "the file ends where the furthest write ended";

    auto huge = Util::CWholeFileStream::Open(path);
    huge->Seek(Util::CWholeFileStream::SizeLimit, Util::ESeekOrigin::Begin);
    EXPECT_EQ(huge->Write(Bytes("x")), 0u);
}

TEST(WholeFileTest, AFileThatCannotBeReadReadsAsWhyAndAnUnavailableOneIsNeverWritten)
{
    CTemporaryDirectory folder;
    std::filesystem::create_directory(folder.Path() / "save0.sav");
    auto unreadable = Util::CWholeFileStream::Open(folder.Path() / "save0.sav");
    EXPECT_EQ(unreadable->ReadFailure(), "Is a directory");
    std::vector<std::uint8_t> text(static_cast<std::size_t>(unreadable->Size()));
    EXPECT_TRUE(unreadable->ReadExactly(text));
    EXPECT_EQ(Text(text), "Is a directory\n");

    auto unavailable = Util::CWholeFileStream::Unavailable(folder.Path() / "save1.sav", "no local folder");
    unavailable->Write(Bytes("save"));
    EXPECT_EQ(unavailable->Commit(), "no local folder");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save1.sav"));
}

} // namespace
