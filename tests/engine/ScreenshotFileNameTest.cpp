/*
 * Checks that a screenshot name is the title followed by the date and the hyphen-separated time,
 * and that a count above one is added before the extension.
 */
#include "engine/Core/ScreenshotFileName.h"

#include <gtest/gtest.h>

namespace
{

TEST(ScreenshotFileNameTest, NamesSortByTimeAndScreenshotsOfOneSecondAreNumbered)
{
    std::tm time{};
    time.tm_year = 2026 - 1900;
    // tm_mon counts from zero and tm_year from 1900, as std::tm defines them.
    time.tm_mon = 11;
    time.tm_mday = 14;
    time.tm_hour = 8;
    time.tm_min = 5;
    time.tm_sec = 9;
    EXPECT_EQ(Core::ScreenshotFileName("Brindlemoor", time, 1), "Brindlemoor 2026-12-14 08-05-09.png");
    EXPECT_EQ(Core::ScreenshotFileName("Brindlemoor", time, 2), "Brindlemoor 2026-12-14 08-05-09 2.png");
}

} // namespace
