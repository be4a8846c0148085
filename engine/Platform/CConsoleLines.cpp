/*
 * Turns each logged message into stamped display lines kept in a bounded deque, with a date line
 * before it whenever the calendar day changes; Line reads them back by their run-wide number.
 */
#include "engine/Platform/CConsoleLines.h"

#include "util/Contracts.h"

#include <cstdio>

namespace Platform
{

void CConsoleLines::Add(const std::string& aMessage, const std::tm& aLocalTime)
{
    const int day = aLocalTime.tm_mday;
    const int month = aLocalTime.tm_mon + 1;
    const int year = aLocalTime.tm_year + 1900;
    // The date fields start at 0 and tm_mday is never 0, so the first message always gets a date
    // line.
    if (day != mLastDay || month != mLastMonth || year != mLastYear)
    {
        char dateLine[64];
        std::snprintf(dateLine, sizeof dateLine, "%02d/%02d/%02d", day, month, year);
        Append(dateLine);
        mLastDay = day;
        mLastMonth = month;
        mLastYear = year;
    }

    std::size_t start = 0;
    std::size_t end = aMessage.find('\n');
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "[%02d:%02d:%02d] ", aLocalTime.tm_hour, aLocalTime.tm_min,
                  aLocalTime.tm_sec);
    // Only the first line of a message gets the stamp: "a\nb" gives "[hh:mm:ss] a" then "b", and a
    // trailing newline adds an empty line.
    Append(stamp + aMessage.substr(0, end));
    while (end != std::string::npos)
    {
        start = end + 1;
        end = aMessage.find('\n', start);
        Append(aMessage.substr(start, end == std::string::npos ? std::string::npos : end - start));
    }
}

const std::string& CConsoleLines::Line(std::size_t aNumber) const
{
    Util::Require(aNumber >= mFirstNumber && aNumber < EndNumber(), "the console line is kept");
    return mLines[aNumber - mFirstNumber];
}

void CConsoleLines::Append(std::string aLine)
{
    mLines.push_back(std::move(aLine));
    if (mLines.size() > MaxLines)
    {
        mLines.pop_front();
        // The first number moves with the drop, so numbers already handed out still name the same
        // lines.
        ++mFirstNumber;
    }
}

} // namespace Platform
