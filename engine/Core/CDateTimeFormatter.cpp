/*
 * Builds one strftime pattern from the locale at construction and reuses it for every formatting
 * call. The locale's numeric date format is scanned for the first positions of its day, month and
 * year fields, which select one of three long-date orders. Its time format selects a 12-hour or a
 * 24-hour clock.
 */
#include "engine/Core/CDateTimeFormatter.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <langinfo.h>
#include <stdexcept>

namespace Core
{

namespace
{

// Where a numeric date pattern places its day, month and year field.
struct SFieldOrder
{
    std::size_t Day = std::string_view::npos;
    std::size_t Month = std::string_view::npos;
    std::size_t Year = std::string_view::npos;
};

SFieldOrder FindFieldOrder(std::string_view aDateFormat)
{
    SFieldOrder order;
    // Stops one short of the end: a trailing '%' has no conversion to read.
    for (std::size_t i = 0; i + 1 < aDateFormat.size(); ++i)
    {
        if (aDateFormat[i] != '%')
        {
            continue;
        }
        // Skip flags and widths such as "%-d" or "%2m".
        std::size_t conversion = i + 1;
        while (conversion < aDateFormat.size() &&
               (aDateFormat[conversion] == '-' || aDateFormat[conversion] == '_' ||
                aDateFormat[conversion] == '0' || aDateFormat[conversion] == 'E' ||
                aDateFormat[conversion] == 'O' ||
                (aDateFormat[conversion] >= '1' && aDateFormat[conversion] <= '9')))
        {
            ++conversion;
        }
        if (conversion == aDateFormat.size())
        {
            break;
        }
        switch (aDateFormat[conversion])
        {
        case 'd':
        case 'e':
            // min keeps the first field of each kind, so a repeated field does not move it.
            order.Day = std::min(order.Day, i);
            break;
        case 'm':
        case 'b':
        case 'B':
        case 'h':
            order.Month = std::min(order.Month, i);
            break;
        case 'y':
        case 'Y':
        case 'C':
        case 'G':
            order.Year = std::min(order.Year, i);
            break;
        case 'D': // %m/%d/%y
            // A composite sets all three fields in its expanded order, with i, i+1 and i+2
            // standing only for their relative places.
            order = {i + 1, i, i + 2};
            break;
        case 'F': // %Y-%m-%d
            order = {i + 2, i + 1, i};
            break;
        default:
            break;
        }
        // Jump to the conversion character; the loop's increment then steps past it.
        i = conversion;
    }
    return order;
}

} // namespace

CDateTimeFormatter::CDateTimeFormatter(const std::string& aLocaleName)
{
    mLocale = ::newlocale(LC_TIME_MASK, aLocaleName.c_str(), static_cast<locale_t>(nullptr));
    if (mLocale == static_cast<locale_t>(nullptr))
    {
        mLocale = ::newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
    }
    if (mLocale == static_cast<locale_t>(nullptr))
    {
        throw std::runtime_error("Failed to create the C locale");
    }
    mPattern = LongDatePattern(::nl_langinfo_l(D_FMT, mLocale)) + " " +
               ShortTimePattern(::nl_langinfo_l(T_FMT, mLocale));
}

CDateTimeFormatter::~CDateTimeFormatter()
{
    ::freelocale(mLocale);
}

std::string CDateTimeFormatter::FormatDateTime(std::chrono::system_clock::time_point aTime) const
{
    const std::time_t time = std::chrono::system_clock::to_time_t(aTime);
    std::tm local{};
    ::localtime_r(&time, &local);
    std::array<char, 256> text{};
    // strftime_l returns 0 when the text and its terminator do not fit in 256 bytes, which gives
    // an empty string.
    const std::size_t length = ::strftime_l(text.data(), text.size(), mPattern.c_str(), &local, mLocale);
    return std::string(text.data(), length);
}

std::string CDateTimeFormatter::LongDatePattern(std::string_view aDateFormat)
{
    const SFieldOrder order = FindFieldOrder(aDateFormat);
    // Fields that are not found are all npos and compare equal, so a pattern with none of them
    // gets the day-first form. Example: "%d/%m/%Y" gives day 0, month 3, year 6, so the last form
    // is used.
    if (order.Year < order.Month && order.Month < order.Day)
    {
        return "%A %Y %B %-d";
    }
    if (order.Month < order.Day)
    {
        return "%A, %B %-d, %Y";
    }
    return "%A %-d %B %Y";
}

std::string CDateTimeFormatter::ShortTimePattern(std::string_view aTimeFormat)
{
    const bool twelveHour = aTimeFormat.find("%r") != std::string_view::npos ||
                            aTimeFormat.find("%I") != std::string_view::npos ||
                            aTimeFormat.find("%l") != std::string_view::npos;
    return twelveHour ? "%-I:%M %p" : "%H:%M";
}

} // namespace Core
