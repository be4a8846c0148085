/*
 * Keeps controller events in a vector guarded by one mutex; Append signals a condition variable so
 * that waiters on other threads recheck their condition.
 */
#include "tests/engine/Gui/CEventLog.h"

#include <algorithm>

namespace EngineTests
{

void CEventLog::Append(const std::string& aEvent)
{
    {
        const std::lock_guard lock(mMutex);
        mEvents.push_back(aEvent);
    }
    // The notification comes after the lock is released, so a woken waiter need not block on it.
    mChanged.notify_all();
}

std::vector<std::string> CEventLog::Events() const
{
    const std::lock_guard lock(mMutex);
    return mEvents;
}

std::size_t CEventLog::Count(const std::string& aEvent) const
{
    const std::lock_guard lock(mMutex);
    return static_cast<std::size_t>(std::count(mEvents.begin(), mEvents.end(), aEvent));
}

bool CEventLog::WaitUntil(const std::function<bool(const std::vector<std::string>&)>& aCondition,
                          std::chrono::milliseconds aTimeout) const
{
    std::unique_lock lock(mMutex);
    // The predicate is tested before any wait and after each wake; it runs under the lock, so it
    // must not call this log's other methods.
    return mChanged.wait_for(lock, aTimeout, [&] { return aCondition(mEvents); });
}

bool CEventLog::WaitFor(const std::string& aEvent, std::size_t aCount, std::chrono::milliseconds aTimeout) const
{
    return WaitUntil(
        [&](const std::vector<std::string>& aEvents) {
            // With aCount 0 this holds at once.
            return static_cast<std::size_t>(std::count(aEvents.begin(), aEvents.end(), aEvent)) >= aCount;
        },
        aTimeout);
}

} // namespace EngineTests
