/*
 * Tests CFileSystem, the numbered-file layer behind opening, closing, line input, GET, PUT,
 * seeking, LOF, EOF, FreeFile and BLoad. It runs over an in-memory host file system and a fake
 * interpreter side that collects error messages. Each call returns false on failure, or
 * std::nullopt through the fixture's helpers, and adds one message to mState.mErrors. TakeErrors
 * drains that list, so each check sees only the errors since the previous one. The host's
 * mOpenStreams counter shows whether every open is matched by a close, and bytes written reach
 * mExternal.mFiles only when the stream goes back to the host.
 */
#include "qbasic/System/CFileSystem.h"

#include "CMemoryFileSystemExternal.h"
#include "FakeInterpreterSide.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace QBasic::System
{
namespace
{

using Program::EFileMode;

// A string literal passed here stops at its first zero byte, so text with zeros is passed as a
// std::string built with an explicit length.
std::vector<std::uint8_t> Bytes(std::string_view aText)
{
    return {aText.begin(), aText.end()};
}

class CFileSystemTest : public ::testing::Test
{
  protected:
    // The errors reported since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(mState.mErrors, {}); }

    // Wraps the out-parameter call so a failed read and an empty line can be told apart:
    // std::nullopt on failure, the line otherwise.
    std::optional<CByteString> ReadLine(std::int32_t aNumber)
    {
        CByteString line;
        if (!mFiles.ReadLine(aNumber, line))
        {
            return std::nullopt;
        }
        return line;
    }

    // Same shape for GET; aSize is the number of bytes to read from the current position.
    std::optional<CByteString> Get(std::int32_t aNumber, std::int32_t aSize)
    {
        CByteString data;
        if (!mFiles.Get(aNumber, aSize, data))
        {
            return std::nullopt;
        }
        return data;
    }

    // std::nullopt means the call itself failed, not that the file is at its end.
    std::optional<bool> EndOfFile(std::int32_t aNumber)
    {
        bool endOfFile = false;
        if (!mFiles.EndOfFile(aNumber, endOfFile))
        {
            return std::nullopt;
        }
        return endOfFile;
    }

    CMemoryFileSystemExternal mExternal;
    FakeInterpreterSide mState;
    // Declared after the host and state it refers to, so both exist when it is built; it is also
    // destroyed first, so its closing of leftover files still finds the host alive.
    CFileSystem mFiles{mExternal, mState};
};

TEST_F(CFileSystemTest, OpenAndCloseGoThroughTheHost)
{
    mExternal.mFiles["first.txt"] = Bytes("one\n");
    mExternal.mFiles["second.txt"] = Bytes("two\n");
    // Opening asks the host for a stream, so the host's count rises to 1.
    ASSERT_TRUE(mFiles.Open(1, EFileMode::Input, "first.txt"));
    EXPECT_EQ(mExternal.mOpenStreams, 1);

    // Reusing a number that is still open fails with one message and leaves the first file under
    // that number.
    EXPECT_FALSE(mFiles.Open(1, EFileMode::Input, "second.txt"));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"File number already in use."});
    EXPECT_EQ(ReadLine(1), "one"); // the first file stays under the number

    // The host returns no stream for a name it does not hold, which becomes the open failure.
    EXPECT_FALSE(mFiles.Open(2, EFileMode::Input, "missing.txt"));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Failed to open file."});

    ASSERT_TRUE(mFiles.Close(1));
    EXPECT_EQ(mExternal.mOpenStreams, 0);
    // Closing a number a second time fails; the host count stays at 0.
    EXPECT_FALSE(mFiles.Close(1));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"File number not open."});
    // A closed number can be used again.
    EXPECT_TRUE(mFiles.Open(1, EFileMode::Input, "second.txt"));
}

TEST_F(CFileSystemTest, FilesLeftOpenAreClosedThroughTheHostAtTheEnd)
{
    mExternal.mFiles["save0.sav"] = {};
    mExternal.mFiles["map.txt"] = Bytes("...");
    {
        // A local CFileSystem over the fixture's host, so its destructor runs at the closing brace
        // and its effect can be checked.
        CFileSystem files(mExternal, mState);
        ASSERT_TRUE(files.Open(1, EFileMode::Binary, "save0.sav"));
        ASSERT_TRUE(files.Put(1, "kept"));
        ASSERT_TRUE(files.Open(7, EFileMode::Input, "map.txt"));
        EXPECT_EQ(mExternal.mOpenStreams, 2);
    }
    // Both streams went back to the host on destruction, and the binary file's written bytes were
    // stored with them.
    EXPECT_EQ(mExternal.mOpenStreams, 0);
    // The four bytes replace the empty file only through the host's Close, so this proves the
    // destructor closed it.
    EXPECT_EQ(mExternal.mFiles["save0.sav"], Bytes("kept"));
}

TEST_F(CFileSystemTest, FreeFileProposesTheSmallestUnusedNumberFromOne)
{
    mExternal.mFiles["f"] = {};
    EXPECT_EQ(mFiles.FreeFile(), 1);
    // Negative numbers and 0 are accepted but never proposed: after opening -5, 0, 1 and 3 the
    // smallest free number from 1 is 2, and once 2 is taken it is 4.
    for (const std::int32_t number : {-5, 0, 1, 3})
    {
        // The host hands out a separate stream for each open, so the same name can sit under
        // several numbers.
        ASSERT_TRUE(mFiles.Open(number, EFileMode::Binary, "f"));
    }
    EXPECT_EQ(mFiles.FreeFile(), 2);
    ASSERT_TRUE(mFiles.Open(2, EFileMode::Binary, "f"));
    EXPECT_EQ(mFiles.FreeFile(), 4);
}

TEST_F(CFileSystemTest, LineInputEndsLinesAtLfCrLfAndLoneCr)
{
    // Traced: A ends at CR LF as one line, B at a lone CR, C at LF, the next LF gives an empty
    // line, and D ends at the end of the file with no terminator.
    mExternal.mFiles["lines.txt"] = Bytes("A\r\nB\rC\n\nD");
    ASSERT_TRUE(mFiles.Open(1, EFileMode::Input, "lines.txt"));
    for (const char* expected : {"A", "B", "C", "", "D"})
    {
        EXPECT_EQ(ReadLine(1), expected);
    }
    // Reading past the last line fails with the same message as a file not open for input.
    EXPECT_EQ(ReadLine(1), std::nullopt);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"File not open for input."});

    // A line that ends with a lone CR at the end of the file.
    mExternal.mFiles["cr.txt"] = Bytes("X\r");
    ASSERT_TRUE(mFiles.Open(2, EFileMode::Input, "cr.txt"));
    // The trailing CR is taken with its line, so nothing is left and EOF is true at once.
    EXPECT_EQ(ReadLine(2), "X");
    EXPECT_EQ(EndOfFile(2), true);
}

TEST_F(CFileSystemTest, LineInputPassesCodePage437BytesAndDecodesTextThatSaysItsEncoding)
{
    // One file content, the lines line input must return from it in order, and a label for failure
    // output.
    struct SCase
    {
        const char* What;
        std::string Bytes;
        std::vector<CByteString> Lines;
    };
    const SCase cases[] = {
        {"UTF-8 without a mark, control bytes kept",
         "caf\xC3\xA9\t\x01\r\n\xE2\x96\x91",
         {"caf\x82\t\x01", "\xB0"}},
        {"not UTF-8: code page 437 bytes as they are", "caf\x82\r\xE9", {"caf\x82", "\xE9"}},
        {"UTF-8 with a character outside code page 437, no mark: bytes as they are",
         "\xE2\x82\xAC\xC3\xA9",
         {"\xE2\x82\xAC\xC3\xA9"}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xC3\xA9", {"\x82"}},
        {"UTF-16 with its mark",
         std::string("\xFF\xFE"
                     "a\0\r\0\xE9\0",
                     8),
         {"a", "\x82"}},
        {"a lone CR before a character of two bytes", "x\r\xC3\xA9", {"x", "\x82"}},
    };
    // Each case opens the same host name under a fresh number, since earlier numbers stay open and
    // reusing one would fail.
    std::int32_t number = 1;
    for (const SCase& test : cases)
    {
        mExternal.mFiles["text.txt"] = Bytes(test.Bytes);
        ASSERT_TRUE(mFiles.Open(number, EFileMode::Input, "text.txt"));
        for (const CByteString& line : test.Lines)
        {
            EXPECT_EQ(ReadLine(number), line) << test.What;
        }
        // After the expected lines the file must be at its end, so decoding left no bytes over.
        EXPECT_EQ(EndOfFile(number), true) << test.What;
        ++number;
    }
    // None of these cases may report an error, including those that fall back to passing bytes
    // through.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

TEST_F(CFileSystemTest, LineInputReportsTextItCannotDecode)
{
    // Malformed text used to end the file without a word.
    mExternal.mFiles["bad.txt"] = Bytes("\xEF\xBB\xBFok\nA\x80"
                                        "B\n");
    ASSERT_TRUE(mFiles.Open(1, EFileMode::Input, "bad.txt"));
    // The leading mark selects UTF-8 decoding, and the first line decodes.
    EXPECT_EQ(ReadLine(1), "ok");
    // The second line holds a byte that is not valid UTF-8, so the read fails and reports it.
    EXPECT_EQ(ReadLine(1), std::nullopt);
    mExternal.mFiles["euro.txt"] = Bytes("\xEF\xBB\xBF\xE2\x82\xAC");
    ASSERT_TRUE(mFiles.Open(2, EFileMode::Input, "euro.txt"));
    // Valid UTF-8 after the mark, but its character has no code page 437 byte, which gives the
    // second message.
    EXPECT_EQ(ReadLine(2), std::nullopt);
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Malformed UTF-8 text in file.",
                                                      "Can't map unicode character to CP437."}));
}

TEST_F(CFileSystemTest, LineInputNeedsAFileOpenForInput)
{
    mExternal.mFiles["data.bin"] = Bytes("A\n");
    ASSERT_TRUE(mFiles.Open(1, EFileMode::Binary, "data.bin"));
    // A file opened for binary access refuses line input with the same message as the unopened
    // number 2.
    EXPECT_EQ(ReadLine(1), std::nullopt);
    EXPECT_EQ(ReadLine(2), std::nullopt);
    EXPECT_EQ(TakeErrors(),
              (std::vector<std::string>{"File not open for input.", "File not open for input."}));
}

TEST_F(CFileSystemTest, EndOfFileIsTrueExactlyWhenThePositionHasReachedTheSize)
{
    mExternal.mFiles["empty.sav"] = {};
    ASSERT_TRUE(mFiles.Open(1, EFileMode::Binary, "empty.sav"));
    // An empty file starts at its end.
    EXPECT_EQ(EndOfFile(1), true);
    ASSERT_TRUE(mFiles.Put(1, "abc"));
    // PUT writes three bytes and leaves the position after them, still at the end.
    EXPECT_EQ(EndOfFile(1), true);
    ASSERT_TRUE(mFiles.Seek(1, 3));
    // Positions are one-based, so 3 points at the last byte, c, and EOF stays false until GET
    // takes it.
    EXPECT_EQ(EndOfFile(1), false);
    EXPECT_EQ(Get(1, 1), "c");
    EXPECT_EQ(EndOfFile(1), true);

    // An unopened number fails rather than reporting an end state.
    EXPECT_EQ(EndOfFile(9), std::nullopt);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"File number not open."});
}

TEST_F(CFileSystemTest, SeekGetAndPutWorkAtOneBasedPositions)
{
    mExternal.mFiles["save1.sav"] = Bytes("12345");
    ASSERT_TRUE(mFiles.Open(1, EFileMode::Binary, "save1.sav"));
    std::int32_t length = 0;
    ASSERT_TRUE(mFiles.LOF(1, length));
    // LOF gives the file size, 5 bytes.
    EXPECT_EQ(length, 5);

    ASSERT_TRUE(mFiles.Seek(1, 1));
    EXPECT_EQ(Get(1, 2), "12");
    // After reading 2 bytes only 3 remain, so a 4-byte GET fails.
    EXPECT_EQ(Get(1, 4), std::nullopt);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"End-of-file reached."});
    EXPECT_EQ(Get(1, 3), "345"); // the failed GET moved nothing

    ASSERT_TRUE(mFiles.Seek(1, 2));
    // Position 2 is the second byte, so xy overwrites the bytes 2 and 3.
    ASSERT_TRUE(mFiles.Put(1, "xy"));
    ASSERT_TRUE(mFiles.Seek(1, 7)); // past the end: a PUT there fills the gap
    ASSERT_TRUE(mFiles.Put(1, "z"));
    ASSERT_TRUE(mFiles.Close(1));
    // Traced: 12345 becomes 1xy45 after the first PUT; the seek to 7 skips position 6, which is
    // filled with a zero byte, and z lands at 7.
    EXPECT_EQ(mExternal.mFiles["save1.sav"], (std::vector<std::uint8_t>{'1', 'x', 'y', '4', '5', 0, 'z'}));
}

TEST_F(CFileSystemTest, FileOperationsReportTheirFailures)
{
    mExternal.mFiles["data.ro"] = Bytes("abc");
    ASSERT_TRUE(mFiles.Open(1, EFileMode::Binary, "data.ro"));
    // The .ro ending makes the host stream refuse writes, so PUT fails.
    EXPECT_FALSE(mFiles.Put(1, "x"));
    // Positions start at 1, so 0 and negatives are refused.
    EXPECT_FALSE(mFiles.Seek(1, 0));
    EXPECT_FALSE(mFiles.Seek(1, -3));
    std::int32_t length = 0;
    // Each operation on the unopened number 2 reports the same message, in call order.
    EXPECT_FALSE(mFiles.LOF(2, length));
    EXPECT_FALSE(mFiles.Seek(2, 1));
    EXPECT_FALSE(mFiles.Put(2, "x"));
    EXPECT_EQ(Get(2, 1), std::nullopt);
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Failed to write data to file.", "Bad file position.",
                                                      "Bad file position.", "File number not open.",
                                                      "File number not open.", "File number not open.",
                                                      "File number not open."}));
}

TEST_F(CFileSystemTest, BLoadSkipsTheSevenByteHeader)
{
    // Exactly seven bytes is only the header and counts as too small; eight leaves one data byte.
    mExternal.mFiles["seven.bin"] = Bytes("HEADER!");
    mExternal.mFiles["eight.bin"] = Bytes("HEADER!x");
    mExternal.mFiles["image.bin"] = Bytes("HEADER!pixels");
    // One byte over a million is refused; exactly a million loads, giving 1000000 - 7 = 999993
    // data bytes.
    mExternal.mFiles["huge.bin"] = std::vector<std::uint8_t>(1000001, 0);
    mExternal.mFiles["largest.bin"] = std::vector<std::uint8_t>(1000000, 7);
    struct SCase
    {
        const char* mPath;
        std::optional<std::size_t> mLength; // empty when the load fails
        std::string mError;
    };
    const std::vector<SCase> cases{
        {"seven.bin", std::nullopt, "File too small."},
        {"eight.bin", 1, ""},
        {"image.bin", 6, ""},
        {"huge.bin", std::nullopt, "File too large."},
        {"largest.bin", 999993, ""},
        {"missing.bin", std::nullopt, "Failed to open file."},
    };
    for (const SCase& testCase : cases)
    {
        CByteString data;
        const bool loaded = mFiles.BLoad(testCase.mPath, data);
        EXPECT_EQ(loaded, testCase.mLength.has_value()) << testCase.mPath;
        if (loaded)
        {
            EXPECT_EQ(data.size(), *testCase.mLength) << testCase.mPath;
        }
        EXPECT_EQ(TakeErrors(), testCase.mError.empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{testCase.mError})
            << testCase.mPath;
        // BLoad opens and closes by itself, so no stream stays with the host, whether the load
        // succeeds or fails.
        EXPECT_EQ(mExternal.mOpenStreams, 0) << testCase.mPath;
    }
    CByteString image;
    ASSERT_TRUE(mFiles.BLoad("image.bin", image));
    // The header bytes are dropped, leaving the rest of the file.
    EXPECT_EQ(image, "pixels");
}

} // namespace
} // namespace QBasic::System
