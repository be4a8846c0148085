/*
 * Tests for CConsoleLines, which stores timed messages as numbered text lines. Each test adds
 * messages with a fixed std::tm and compares the stored lines. A date line must come before the
 * first message and before any message whose date differs. Only the first line of a multi-line
 * message gets a [hh:mm:ss] stamp. Only the newest MaxLines lines are kept. AllLines reads every
 * line by number, so whole contents can be compared at once.
 */
#include "engine/Platform/CConsoleLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Platform::CConsoleLines;

// tm_year counts from 1900 and tm_mon from 0, so Time(2024, 3, 5, ...) gives tm_year 124 and
// tm_mon 2; all other fields stay zero.
std::tm Time(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond)
{
    std::tm time{};
    time.tm_year = aYear - 1900;
    time.tm_mon = aMonth - 1;
    time.tm_mday = aDay;
    time.tm_hour = aHour;
    time.tm_min = aMinute;
    time.tm_sec = aSecond;
    return time;
}

std::vector<std::string> AllLines(const CConsoleLines& aLines)
{
    std::vector<std::string> lines;
    // Numbers form a half-open range: EndNumber is one past the newest line, and FirstNumber rises
    // as old lines are dropped, so a line keeps its number.
    for (std::size_t number = aLines.FirstNumber(); number < aLines.EndNumber(); ++number)
    {
        lines.push_back(aLines.Line(number));
    }
    return lines;
}

TEST(ConsoleLinesTest, DateLineComesBeforeTheFirstMessageAndWheneverTheDateChanges)
{
    CConsoleLines lines;
    lines.Add("Started", Time(2024, 3, 5, 9, 7, 3));
    lines.Add("Same day", Time(2024, 3, 5, 23, 59, 59));
    lines.Add("Next day", Time(2024, 3, 6, 0, 0, 0));
    lines.Add("Same day and month, next year", Time(2025, 3, 6, 0, 0, 0));

    EXPECT_EQ(AllLines(lines),
              (std::vector<std::string>{"05/03/2024", "[09:07:03] Started", "[23:59:59] Same day",
                                        "06/03/2024", "[00:00:00] Next day", "06/03/2025",
                                        "[00:00:00] Same day and month, next year"}));
}

TEST(ConsoleLinesTest, OnlyTheFirstLineOfAMessageIsStamped)
{
    CConsoleLines lines;
    lines.Add("Controller OnFrame() failed\nstd::runtime_error\nboom", Time(2024, 3, 5, 9, 7, 3));
    // A trailing line feed leaves an empty, unstamped line after the message, and an empty message
    // still gets its stamp followed by a space.
    lines.Add("ends in a line feed\n", Time(2024, 3, 5, 9, 7, 4));
    lines.Add("", Time(2024, 3, 5, 9, 7, 5));

    EXPECT_EQ(AllLines(lines),
              (std::vector<std::string>{"05/03/2024", "[09:07:03] Controller OnFrame() failed",
                                        "std::runtime_error", "boom", "[09:07:04] ends in a line feed", "",
                                        "[09:07:05] "}));
}

TEST(ConsoleLinesTest, KeepsTheNewestLinesOnly)
{
    CConsoleLines lines;
    const std::tm time = Time(2024, 3, 5, 9, 7, 3);
    // The date line is number 0 and message i is number i + 1. The first kept line is "5", so its
    // number is 6, and 10006 - 6 = 10000 lines remain; the date line itself is dropped too.
    for (int i = 0; i < 10005; ++i)
    {
        lines.Add(std::to_string(i), time);
    }
    // 10,006 lines were added: the date line and 10,005 messages.
    EXPECT_EQ(lines.EndNumber(), 10006u);
    EXPECT_EQ(lines.EndNumber() - lines.FirstNumber(), CConsoleLines::MaxLines);
    EXPECT_EQ(lines.Line(lines.FirstNumber()), "[09:07:03] 5");
    EXPECT_EQ(lines.Line(lines.EndNumber() - 1), "[09:07:03] 10004");
}

} // namespace
