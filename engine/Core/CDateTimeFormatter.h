#pragma once

#include <chrono>
#include <locale.h>
#include <string>
#include <string_view>

namespace Core
{

// Formats a moment for display in the user's LC_TIME locale: the long date
// (weekday, day, month name, year) in the locale's order of day, month and year,
// a blank, then hours and minutes on the locale's clock.
class CDateTimeFormatter
{
public:
    // aLocaleName "" takes the locale from the environment, like setlocale; an
    // unknown name falls back to the "C" locale. The process's global locale is
    // left alone, so number formatting elsewhere stays unaffected.
    explicit CDateTimeFormatter(const std::string& aLocaleName = "");
    ~CDateTimeFormatter();
    CDateTimeFormatter(const CDateTimeFormatter&) = delete;
    CDateTimeFormatter& operator=(const CDateTimeFormatter&) = delete;

    // aTime in the local time zone.
    std::string FormatDateTime(std::chrono::system_clock::time_point aTime) const;

    // The strftime pattern of the long date for a locale whose numeric date
    // pattern is aDateFormat ("%d/%m/%Y" gives day, month, year).
    static std::string LongDatePattern(std::string_view aDateFormat);
    // The strftime pattern of the time without seconds for a locale whose time
    // pattern is aTimeFormat (12-hour clocks keep their AM/PM marker).
    static std::string ShortTimePattern(std::string_view aTimeFormat);

private:
    locale_t mLocale;     // the LC_TIME locale the texts are made in
    std::string mPattern; // long date, a blank, short time
};

} // namespace Core
