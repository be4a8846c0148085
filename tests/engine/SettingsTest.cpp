/*
 * Checks Core::CSettings, which reads and writes lines of the form key=value. Parse and Load turn
 * text into settings, Get looks a key up, Set records a change, and Format and Save write the
 * settings back out. When a key appears on several lines, the last line wins. Format keeps every
 * line the player wrote, rewrites only the line Get reads, and appends new keys at the end. Save
 * writes only while Changed is true. Save returns an error message as text, and on failure the
 * change stays pending.
 */
#include "tests/engine/CTemporaryDirectory.h"

#include "engine/Core/CSettings.h"
#include "util/Contracts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

TEST(SettingsTest, ReadingSkipsWhatIsNotASettingAndTrimsBlanks)
{
    // Only the four lines with a non-empty key before an equals sign become settings. The comment,
    // the line without '=', the blank line and the line whose key trims to nothing are all
    // skipped.
    const Core::CSettings settings = Core::CSettings::Parse("# the player's settings\n"
                                                            "window.width = 1280\r\n"
                                                            "no equals sign here\n"
                                                            "  =orphan value\n"
                                                            "\n"
                                                            "sound.muted=1\n"
                                                            "window.width=1600\n"
                                                            "title=a=b");
    EXPECT_EQ(settings.Get("window.width"), "1600"); // the last line of a key wins
    EXPECT_EQ(settings.Get("sound.muted"), "1");
    // A line splits at its first equals sign, so the value keeps the second '='.
    EXPECT_EQ(settings.Get("title"), "a=b");
    EXPECT_EQ(settings.Get("no equals sign here"), std::nullopt);
    // The line "  =orphan value" trims to an empty key, and no setting is stored for it.
    EXPECT_EQ(settings.Get(""), std::nullopt);
}

TEST(SettingsTest, WritingKeepsThePlayersLinesAndRewritesOnlyChangedValues)
{
    Core::CSettings settings = Core::CSettings::Parse("# the player's settings\n"
                                                      "window.width = 1280\r\n"
                                                      "sound.muted=1\n"
                                                      "window.width=1600\n"
                                                      "no equals sign here");
    settings.Set("window.width", "1024");
    // The same value as before is no change, so this line is written exactly as it was read.
    settings.Set("sound.muted", "1");
    settings.Set("window.fullscreen", "0");
    // The last original line gains a newline, so the appended key starts on its own line. The
    // first window.width line stays as written, carriage return included.
    EXPECT_EQ(settings.Format(), "# the player's settings\n"
                                 "window.width = 1280\r\n" // shadowed by the later line, which is the one read
                                 "sound.muted=1\n"
                                 "window.width=1024\n"
                                 "no equals sign here\n"
                                 "window.fullscreen=0\n");
}

TEST(SettingsTest, OnlyChangedSettingsAreWrittenAndTheyReadBackAsWritten)
{
    CTemporaryDirectory directory;
    const std::string path = (directory.Path() / "settings.conf").string();
    Core::CSettings settings = Core::CSettings::Load(path); // no file yet: no settings
    EXPECT_EQ(settings.Get("window.fullscreen"), std::nullopt);
    // An empty string from Save means no error.
    EXPECT_EQ(settings.Save(path), "");
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing changed, nothing written";

    settings.Set("window.fullscreen", "1");
    settings.Set("window.width", "1024");
    EXPECT_EQ(settings.Save(path), "");
    EXPECT_FALSE(settings.Changed());
    Core::CSettings loaded = Core::CSettings::Load(path);
    EXPECT_EQ(loaded.Get("window.fullscreen"), "1");
    EXPECT_EQ(loaded.Get("window.width"), "1024");
    loaded.Set("window.width", "1024");
    EXPECT_FALSE(loaded.Changed()) << "the same value again is no change";
    // After a successful write, no file named like the settings file plus ".new" is left beside
    // it.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST(SettingsTest, AFailedWriteSaysWhyAndKeepsTheChange)
{
    CTemporaryDirectory directory;
    const std::filesystem::path blocked = directory.Path() / "missing" / "settings.conf";
    Core::CSettings settings;
    settings.Set("window.width", "800");
    // The error text is the system's message for the missing parent directory. Changed stays true,
    // so a later Save can try again.
    EXPECT_EQ(settings.Save(blocked.string()), "No such file or directory");
    EXPECT_TRUE(settings.Changed());
}

TEST(SettingsTest, AFileThatCannotBeReadGivesDefaultsSaysWhyAndIsLeftAlone)
{
    CTemporaryDirectory directory;
    const std::filesystem::path path = directory.Path() / "settings.conf";
    // A directory at the settings path makes reading fail. Load still returns an empty set of
    // settings and records why it failed.
    std::filesystem::create_directory(path);
    Core::CSettings settings = Core::CSettings::Load(path.string());
    EXPECT_EQ(settings.LoadFailure(), "Is a directory");
    EXPECT_EQ(settings.Get("window.width"), std::nullopt);
    settings.Set("window.width", "800");
    // Save reports success, yet the directory is untouched: a file that could not be loaded is not
    // written over.
    EXPECT_EQ(settings.Save(path.string()), "");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(SettingsTest, KeysAndValuesThatWouldNotReadBackAreRefused)
{
    Core::CSettings settings;
    // None of these would read back through Parse. An '=' in the key splits the line elsewhere, a
    // leading '#' makes a comment, an empty key is skipped, a newline splits the line in two, and
    // padding is trimmed away.
    EXPECT_THROW(settings.Set("a=b", "1"), Util::CContractViolation);
    EXPECT_THROW(settings.Set("#a", "1"), Util::CContractViolation);
    EXPECT_THROW(settings.Set("", "1"), Util::CContractViolation);
    EXPECT_THROW(settings.Set("a", "two\nlines"), Util::CContractViolation);
    EXPECT_THROW(settings.Set("a", " padded"), Util::CContractViolation);
}

} // namespace
