/*
 * Tests for Core::CDateTimeFormatter. LongDatePattern turns a locale's numeric date format into a
 * long-date strftime pattern that keeps the locale's order of fields. ShortTimePattern drops
 * seconds but keeps a 24-hour or 12-hour clock. The local-time test sets TZ itself, so its result
 * does not depend on the machine's zone.
 */
#include "engine/Core/CDateTimeFormatter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace
{

using Core::CDateTimeFormatter;

TEST(DateTimeFormatterTest, LongDateFollowsTheLocalesFieldOrder)
{
    // The order of fields alone picks the pattern. Day first gives "%A %-d %B %Y", month first the
    // comma form, and year first "%A %Y %B %-d". %D counts as month first and %F as year first,
    // and %e and %y count as day and year.
    const struct
    {
        const char* DateFormat;
        const char* Pattern;
    } cases[] = {
        {"%d/%m/%Y", "%A %-d %B %Y"},                                     // en_GB
        {"%d.%m.%Y", "%A %-d %B %Y"},                                     // de_DE
        {"%m/%d/%Y", "%A, %B %-d, %Y"},                                   // en_US
        {"%D", "%A, %B %-d, %Y"},                                         // C
        {"%Y-%m-%d", "%A %Y %B %-d"},                                     // sv_SE
        {"%F", "%A %Y %B %-d"},         {"%Y年%m月%d日", "%A %Y %B %-d"}, // ja_JP
        {"%e/%m/%y", "%A %-d %B %Y"},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(CDateTimeFormatter::LongDatePattern(testCase.DateFormat), testCase.Pattern)
            << testCase.DateFormat;
    }
}

TEST(DateTimeFormatterTest, TimeDropsSecondsAndKeepsTheLocalesClock)
{
    EXPECT_EQ(CDateTimeFormatter::ShortTimePattern("%T"), "%H:%M");
    EXPECT_EQ(CDateTimeFormatter::ShortTimePattern("%H:%M:%S"), "%H:%M");
    // %r and %l mark a 12-hour clock, which gives an unpadded %-I and %p.
    EXPECT_EQ(CDateTimeFormatter::ShortTimePattern("%r"), "%-I:%M %p");
    EXPECT_EQ(CDateTimeFormatter::ShortTimePattern("%l:%M:%S %p"), "%-I:%M %p");
}

TEST(DateTimeFormatterTest, FormatsInLocalTime)
{
    // The old TZ is saved so it can be restored afterwards; tzset must run after each change for
    // local time conversion to see it.
    const char* oldZone = std::getenv("TZ");
    const std::string savedZone = oldZone != nullptr ? oldZone : "";
    ::setenv("TZ", "UTC-2", 1); // two hours east of UTC
    ::tzset();

    // 5 March 2024, 07:07:03 UTC.
    const auto time = std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + std::chrono::hours(7) +
                      std::chrono::minutes(7) + std::chrono::seconds(3);
    const std::string text = CDateTimeFormatter("C").FormatDateTime(time);

    if (oldZone != nullptr)
    {
        ::setenv("TZ", savedZone.c_str(), 1);
    }
    else
    {
        ::unsetenv("TZ");
    }
    ::tzset();
    // 07:07:03 UTC plus two hours is 09:07. The "C" locale gives the month-first long date, a
    // 24-hour time and no seconds.
    EXPECT_EQ(text, "Tuesday, March 5, 2024 09:07");
}

} // namespace
