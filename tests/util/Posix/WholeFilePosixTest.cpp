// What only POSIX systems put under a file's name (a named pipe, a symbolic link,
// permission bits) and a write that runs out of room, for files read and replaced whole.
#include "tests/util/WholeFilePlacement.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Util::SWholeFile;

TEST(WholeFilePosixTest, PipesAndLinksReadAndAreReplacedAsTheyShould)
{
    ExpectEachPlacement({
        {"a named pipe", [](const auto& aPath) { ::mkfifo(aPath.c_str(), 0600); }, SWholeFile::EState::Unreadable,
         "not a regular file", "not a regular file"},
        {"a link to nothing, in a missing folder",
         [](const auto& aPath) { std::filesystem::create_symlink("gone/target", aPath); }, SWholeFile::EState::Missing,
         "", "No such file or directory"},
    });
}

TEST(WholeFilePosixTest, ALinkKeepsPointingAndTheReplacedFileKeepsItsPermissions)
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

TEST(WholeFilePosixTest, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole)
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

} // namespace
