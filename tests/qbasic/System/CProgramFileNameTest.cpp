/*
 * Tests CProgramFileName, which decides whether a name a program passes may be opened, formats the
 * log line for a refusal and tells save files from others by their ending. Refusal returns null
 * for an accepted name and otherwise one fixed reason text.
 */
#include "qbasic/System/CProgramFileName.h"

#include <gtest/gtest.h>

#include <string>

namespace QBasic::System
{
namespace
{

using namespace std::string_literals;

TEST(CProgramFileNameTest, OnlyPlainFileNamesAreOpened)
{
    // Dots, spaces and bytes above 0x7F are allowed as long as no separator, control character or
    // folder name appears.
    for (const std::string& name : {"save0.sav"s, "Map1.txt"s, "..sav"s, "a.b.c"s, "with space.sav"s, "caf\xc3\xa9.sav"s})
    {
        EXPECT_EQ(CProgramFileName::Refusal(name), nullptr) << name;
    }
    struct SCase
    {
        std::string mName;
        std::string mRefusal;
    };
    // Both slash kinds count as separators, and the dot names are refused as folders even without
    // a separator.
    const SCase cases[] = {
        {"", "the name is empty"},
        {".", "the name is a folder"},
        {"..", "the name is a folder"},
        {"../save0.sav", "the name contains a folder separator"},
        {"/etc/passwd", "the name contains a folder separator"},
        {"Data/Map1.txt", "the name contains a folder separator"},
        {"..\\x.sav", "the name contains a folder separator"},
        // A zero byte would cut the name to "evil" when it is opened, past the ".sav" rule.
        {"evil\0.sav"s, "the name contains a control character"},
        {"tab\t.sav", "the name contains a control character"},
        {"del\x7f.sav", "the name contains a control character"},
        {"next\xc2\x85line.sav", "the name contains a control character"},
    };
    for (const SCase& testCase : cases)
    {
        const char* refusal = CProgramFileName::Refusal(testCase.mName);
        ASSERT_NE(refusal, nullptr) << testCase.mName;
        // A const char* against a std::string compares the text, not the pointers.
        EXPECT_EQ(refusal, testCase.mRefusal) << testCase.mName;
    }
}

TEST(CProgramFileNameTest, TheLogShowsControlCharactersAsEscapes)
{
    // Bytes of control characters become uppercase \xNN escapes, the reason gets a closing full
    // stop, and a name without them is shown unchanged.
    EXPECT_EQ(CProgramFileName::RefusalLog("evil\0.sav"s, "the name contains a control character"),
              "Refused to open the file \"evil\\x00.sav\": the name contains a control character.");
    EXPECT_EQ(CProgramFileName::RefusalLog("a\xc2\x85" "b\x1b", "why"),
              "Refused to open the file \"a\\xC2\\x85b\\x1B\": why.");
    EXPECT_EQ(CProgramFileName::RefusalLog("../save0.sav", "the name contains a folder separator"),
              "Refused to open the file \"../save0.sav\": the name contains a folder separator.");
}

TEST(CProgramFileNameTest, OnlyALowerCaseSavEndingMakesASaveFile)
{
    EXPECT_TRUE(CProgramFileName::IsSaveFile("save3.sav"));
    // The name may be just the ending; only an exact lower-case .sav at the very end counts.
    EXPECT_TRUE(CProgramFileName::IsSaveFile(".sav"));
    for (const char* name : {"save3.SAV", "save3.Sav", "save3.sav.txt", "sav", "Map1.txt"})
    {
        EXPECT_FALSE(CProgramFileName::IsSaveFile(name)) << name;
    }
}

} // namespace
} // namespace QBasic::System
