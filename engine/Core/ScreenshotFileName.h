#pragma once

#include <ctime>
#include <string>

namespace Core
{

// The file name of a screenshot taken at aLocalTime: the title and the time,
// sortable and free of characters that other systems refuse in file names
// ("Brindlemoor 2026-12-14 18-05-09.png"). aNumber counts the screenshots of the
// same second: from 2 on it is added (" 2") so that none replaces another.
std::string ScreenshotFileName(const std::string& aTitle, const std::tm& aLocalTime, int aNumber);

} // namespace Core
