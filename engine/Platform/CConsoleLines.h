#pragma once

#include <cstddef>
#include <ctime>
#include <deque>
#include <string>

namespace Platform
{

// The console's log lines: each message becomes a time-stamped first line and its
// further lines unchanged, with a date line before it whenever the date changed
// since the previous message. Only the newest lines are kept, so a long run does
// not grow without bound. Lines are numbered from the first line of the run;
// numbers stay with their lines when older ones are dropped.
class CConsoleLines
{
public:
    static constexpr std::size_t MaxLines = 10000;

    // Adds aMessage as logged at aLocalTime.
    void Add(const std::string& aMessage, const std::tm& aLocalTime);

    // Number of the oldest line kept.
    std::size_t FirstNumber() const { return mFirstNumber; }
    // One past the number of the newest line.
    std::size_t EndNumber() const { return mFirstNumber + mLines.size(); }
    // The line numbered aNumber, which must be kept.
    const std::string& Line(std::size_t aNumber) const;

private:
    void Append(std::string aLine);

    std::deque<std::string> mLines; // the kept lines, oldest first
    std::size_t mFirstNumber = 0;   // number of mLines.front()
    // Date of the last message as day, month and year; none before the first.
    int mLastDay = 0;
    int mLastMonth = 0;
    int mLastYear = 0;
};

} // namespace Platform
