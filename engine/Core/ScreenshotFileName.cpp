/*
 * Formats the time with strftime and adds the title, a counter from 2 on, and ".png".
 */
#include "engine/Core/ScreenshotFileName.h"

#include <array>

namespace Core
{

std::string ScreenshotFileName(const std::string& aTitle, const std::tm& aLocalTime, int aNumber)
{
    std::array<char, 32> time{};
    std::strftime(time.data(), time.size(), "%Y-%m-%d %H-%M-%S", &aLocalTime);
    std::string name = aTitle + " " + time.data();
    if (aNumber > 1)
    {
        name += " " + std::to_string(aNumber);
    }
    return name + ".png";
}

} // namespace Core
