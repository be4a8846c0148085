// Reading files whole and replacing them whole, on every system: what a save slot or
// the settings file may be on the disk, and a write that was interrupted.
#include "tests/util/WholeFilePlacement.h"

namespace
{

using Util::SWholeFile;

// Copies the bytes into a string, one char per byte, so the checks below can compare them with
// text.
std::string Text(const std::vector<std::uint8_t>& aBytes)
{
    return {aBytes.begin(), aBytes.end()};
}

TEST(WholeFileTest, EachPlacementReadsAndIsReplacedAsItShould)
{
    // A file over SizeLimit reads as Unreadable with the limit in its reason, yet replacing it
    // succeeds; a directory is refused both ways with the system's reason.
    ExpectEachPlacement({
        {"nothing", [](const auto&) {}, SWholeFile::EState::Missing, "", ""},
        {"a file", [](const auto& aPath) { std::ofstream(aPath) << "old and longer"; }, SWholeFile::EState::Read, "",
         ""},
        {"a directory", [](const auto& aPath) { std::filesystem::create_directory(aPath); },
         SWholeFile::EState::Unreadable, "Is a directory", "Is a directory"},
        {"a file larger than the limit",
         [](const auto& aPath) { std::ofstream(aPath) << std::string(Util::CWholeFileStream::SizeLimit + 1, 'x'); },
         SWholeFile::EState::Unreadable, "larger than 1000000 bytes", ""},
    });
}

TEST(WholeFileTest, ATemporaryFileLeftByAnInterruptedWriteIsNoObstacle)
{
    CTemporaryDirectory folder;
    const auto path = folder.WriteFile("save1.sav", "whole old save");
    folder.WriteFile("save1.sav.new", "half a new");
    // A leftover "save1.sav.new" does not block the replacement, and it is gone afterwards.
    EXPECT_EQ(Util::ReplaceFile(path, Bytes("whole new save")), "");
    EXPECT_EQ(ReadBack(path), "whole new save");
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
    // A commit after only reading returns no failure and leaves the modification time as it was.
    EXPECT_EQ(reader->Commit(), "");
    EXPECT_EQ(std::filesystem::last_write_time(path), before) << "reading writes nothing";

    auto writer = Util::CWholeFileStream::Open(path);
    writer->Write(Bytes("abc"));
    // Overwrites the 'b' of "abc"; the old ten bytes are cut to three, since the file ends where
    // the furthest write ended, not at its old length.
    writer->Seek(1, Util::ESeekOrigin::Begin);
    writer->Write(Bytes("B"));
    EXPECT_EQ(writer->Commit(), "");
    EXPECT_EQ(ReadBack(path), "aBc") << "the file ends where the furthest write ended";

    auto huge = Util::CWholeFileStream::Open(path);
    // A write that starts at SizeLimit is refused: it reports 0 bytes written.
    huge->Seek(Util::CWholeFileStream::SizeLimit, Util::ESeekOrigin::Begin);
    EXPECT_EQ(huge->Write(Bytes("x")), 0u);
}

TEST(WholeFileTest, AFileThatCannotBeReadReadsAsWhyAndAnUnavailableOneIsNeverWritten)
{
    CTemporaryDirectory folder;
    std::filesystem::create_directory(folder.Path() / "save0.sav");
    auto unreadable = Util::CWholeFileStream::Open(folder.Path() / "save0.sav");
    EXPECT_EQ(unreadable->ReadFailure(), "Is a directory");
    // The stream holds the reason and a newline, 15 bytes, as its content.
    std::vector<std::uint8_t> text(static_cast<std::size_t>(unreadable->Size()));
    EXPECT_TRUE(unreadable->ReadExactly(text));
    EXPECT_EQ(Text(text), "Is a directory\n");

    auto unavailable = Util::CWholeFileStream::Unavailable(folder.Path() / "save1.sav", "no local folder");
    // An Unavailable stream takes writes, but its commit only returns the reason it was given, and
    // no file appears.
    unavailable->Write(Bytes("save"));
    EXPECT_EQ(unavailable->Commit(), "no local folder");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save1.sav"));
}

} // namespace
