#include "engine/Platform/CHeldKeys.h"

#include <algorithm>
#include <utility>

namespace Platform
{

void CHeldKeys::Press(std::uint32_t aVirtualKey)
{
    // A held key repeats as presses: it is still one held key.
    if (!IsHeld(aVirtualKey))
    {
        mKeys.push_back(aVirtualKey);
    }
}

bool CHeldKeys::Release(std::uint32_t aVirtualKey)
{
    return std::erase(mKeys, aVirtualKey) > 0;
}

std::vector<std::uint32_t> CHeldKeys::ReleaseAll()
{
    return std::exchange(mKeys, {});
}

bool CHeldKeys::IsHeld(std::uint32_t aVirtualKey) const
{
    return std::find(mKeys.begin(), mKeys.end(), aVirtualKey) != mKeys.end();
}

} // namespace Platform
