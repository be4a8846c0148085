/*
 * Checks the game as installed and as packaged. One install into a temporary staging folder serves
 * the tests that start the installed game and inspect the installed files. A separate test builds
 * a package with a script, then inspects its file list, its dependencies and its lint result.
 * Every shell call goes through RunCommand, which returns the exit status together with the merged
 * output, so failure messages can show what each tool printed. Installed maps a path under the
 * /usr/local prefix into the staging folder, which exists from SetUpTestSuite until
 * TearDownTestSuite.
 */
#include "CGameRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <sys/stat.h>

namespace
{

namespace fs = std::filesystem;
using GameTests::CGameRun;
using namespace std::chrono_literals;

// Runs a shell command; its exit status and what it printed.
int RunCommand(const std::string& aCommand, std::string& aOutput)
{
    // Cleared first so that a failed popen leaves no stale text from an earlier call; the tests
    // reuse the same output string across several commands.
    aOutput.clear();
    // Appending 2>&1 folds the command's error stream into the pipe, so a tool's diagnostics reach
    // aOutput and appear in the failure messages.
    FILE* pipe = popen((aCommand + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
    {
        return -1;
    }
    std::array<char, 4096> buffer{};
    // Reads in 4096-byte chunks until fread returns zero at the end of the stream; each chunk is
    // appended with its actual length, so embedded NUL bytes are kept.
    for (std::size_t read = 0; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    {
        aOutput.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    // Gives the command's own exit code. A command ended by a signal yields -1, the same as a
    // popen failure, and no test accepts that as success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One installation into a temporary DESTDIR under the usual prefix, shared by the
// tests of the installed files.
class InstallGuiTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // mkdtemp replaces the trailing XXXXXX in place, which is why folder is a mutable
        // std::string passed through data().
        std::string folder = (fs::temp_directory_path() / "brindlemoor-install-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        sDestDir = folder;
        std::string output;
        // CMAKE_COMMAND and BRINDLEMOOR_BUILD_DIR are string-literal macros joined at compile
        // time. DESTDIR stages the install, so every /usr/local path lands under sDestDir.
        ASSERT_EQ(RunCommand("DESTDIR='" + sDestDir.string() + "' '" CMAKE_COMMAND "' --install '" BRINDLEMOOR_BUILD_DIR
                      "' --prefix /usr/local",
                      output),
                  0)
            << output;
    }

    static void TearDownTestSuite()
    {
        std::error_code ignored;
        // The error_code overload keeps cleanup from throwing when the folder is partly gone or
        // was never made.
        fs::remove_all(sDestDir, ignored);
    }

    // Example: Installed("bin/qbrun") is sDestDir/usr/local/bin/qbrun, matching the --prefix given
    // to the install.
    static fs::path Installed(const std::string& aPath) { return sDestDir / "usr/local" / aPath; }

    static fs::path sDestDir;
};

fs::path InstallGuiTest::sDestDir;

TEST_F(InstallGuiTest, TheInstalledGameStartsWithItsMenuFromTheInstalledDataAndQuits)
{
    // Runs the installed executable instead of the build's, so the game must find its data through
    // the installed layout.
    CGameRun game(CGameRun::SSetup{{}, {}, Installed("games/brindlemoor")});
    int xSize = 0;
    int ySize = 0;
    const std::vector<std::uint32_t> title =
        GameTests::LoadPicture(Installed("share/games/brindlemoor/Title.png"), xSize, ySize);
    // Pixel (5, 5) of a 960-wide capture is compared with the same pixel of the installed title
    // picture, so the wait ends only once the title from that file is drawn.
    ASSERT_TRUE(game.WaitFor([&](const std::vector<std::uint32_t>& aPicture)
                             { return GameTests::Near(aPicture[5 * 960 + 5], title[5 * 960 + 5]); }))
        << game.Log();
    // Three Downs followed by Return choose the fourth menu entry, Quit.
    for (int step = 0; step < 3; ++step)
    {
        game.Press("Down");
    }
    game.Press("Return"); // Quit
    EXPECT_EQ(game.WaitForExit(10s), 0) << game.Log();
    // Any "not found" in the log means the installed game looked for a file it could not reach.
    EXPECT_EQ(game.Log().find("not found"), std::string::npos) << game.Log();
}

TEST_F(InstallGuiTest, TheDesktopFilesValidateTheDataIsReadOnlyAndItsFontsAreTheSystemsOwn)
{
    std::string output;
    EXPECT_EQ(RunCommand("desktop-file-validate '" + Installed("share/applications/org.brindlemoor.Brindlemoor.desktop").string() + "'",
                  output),
              0)
        << output;
    // Validation must also be silent, since warnings print text while still exiting with zero.
    EXPECT_EQ(output, "");
    EXPECT_EQ(RunCommand("appstreamcli validate --no-net '" +
                      Installed("share/metainfo/org.brindlemoor.Brindlemoor.metainfo.xml").string() + "'",
                  output),
              0)
        << output;
    for (const char* path : {"bin/qbrun", "share/man/man6/brindlemoor.6", "share/man/man1/qbrun.1",
                             "share/icons/hicolor/16x16/apps/brindlemoor.png",
                             "share/icons/hicolor/256x256/apps/brindlemoor.png", "share/games/brindlemoor/RPG.BAS"})
    {
        EXPECT_TRUE(fs::is_regular_file(Installed(path))) << path;
    }
    const fs::path data = Installed("share/games/brindlemoor");
    // Every entry except symlinks must have all three write bits (0222: owner, group, other)
    // clear. Symlinks are skipped because stat follows them into the system font folders.
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
    {
        if (entry.is_symlink())
        {
            continue;
        }
        struct stat status{};
        ASSERT_EQ(stat(entry.path().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0222, 0u) << entry.path() << " is writable";
    }
    // Each font must be a symlink into the system font tree rather than a copy; is_regular_file
    // follows the link and so proves that its target exists.
    for (const char* font : {"GoudyBookletter1911.otf", "Carlito-Regular.ttf"})
    {
        EXPECT_TRUE(fs::is_symlink(data / font)) << font << " is a copy";
        EXPECT_TRUE(fs::read_symlink(data / font).string().starts_with("/usr/share/fonts/")) << font;
        EXPECT_TRUE(fs::is_regular_file(data / font)) << font << " leads nowhere";
    }
}

TEST(PackageTest, TheDebianPackageHoldsTheGameDependsOnWhatItUsesAndPassesLintian)
{
    std::string folder = (fs::temp_directory_path() / "brindlemoor-deb-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::string package;
    // The script prints the package path on its first line of output, and the substr below keeps
    // only that line.
    ASSERT_EQ(RunCommand("'" BRINDLEMOOR_SOURCE_DIR "/scripts/make-deb' '" BRINDLEMOOR_BUILD_DIR "' '" + folder + "'", package),
              0)
        << package;
    package = package.substr(0, package.find('\n'));
    std::string listing;
    ASSERT_EQ(RunCommand("dpkg-deb -c '" + package + "'", listing), 0) << listing;
    for (const char* path : {"./usr/games/brindlemoor", "./usr/bin/qbrun", "./usr/share/games/brindlemoor/RPG.BAS",
                             "./usr/share/games/brindlemoor/Title.png",
                             "./usr/share/games/brindlemoor/Carlito-Regular.ttf -> "
                             "../../fonts/truetype/crosextra/Carlito-Regular.ttf",
                             "./usr/share/doc/brindlemoor/copyright", "./usr/share/doc/brindlemoor/changelog.gz",
                             "./usr/share/applications/org.brindlemoor.Brindlemoor.desktop",
                             "./usr/share/metainfo/org.brindlemoor.Brindlemoor.metainfo.xml",
                             "./usr/share/icons/hicolor/48x48/apps/brindlemoor.png",
                             "./usr/share/man/man6/brindlemoor.6.gz", "./usr/share/man/man1/qbrun.1.gz"})
    {
        // Matching the path followed by a newline ties it to the end of a listing line, so a
        // prefix of a longer path cannot pass. The font entry includes its relative link target.
        EXPECT_NE(listing.find(std::string(path) + "\n"), std::string::npos) << path << "\n" << listing;
    }
    // Nothing may be staged under /usr/local; the package must use the system prefix.
    EXPECT_EQ(listing.find("/usr/local"), std::string::npos) << listing;
    std::string depends;
    ASSERT_EQ(RunCommand("dpkg-deb -f '" + package + "' Depends", depends), 0) << depends;
    for (const char* dependency : {"libc6", "libx11-6", "libepoxy0", "libfreetype6", "libdevil1c2", "libxft2", "libgl1",
                                   "fonts-goudybookletter", "fonts-crosextra-carlito"})
    {
        // This is a substring search, so a dependency carrying a version constraint still matches.
        EXPECT_NE(depends.find(dependency), std::string::npos) << dependency << ": " << depends;
    }
    std::string lint;
    // Besides the exit code, any line containing "E: " fails the test.
    EXPECT_EQ(RunCommand("lintian --fail-on error '" + package + "'", lint), 0) << lint;
    EXPECT_EQ(lint.find("E: "), std::string::npos) << lint;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace
