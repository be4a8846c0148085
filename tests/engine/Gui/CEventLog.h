#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace EngineTests
{

// What a test controller saw, in order, readable from the driving thread while
// the engine runs on the main thread.
class CEventLog
{
public:
    void Append(const std::string& aEvent);
    std::vector<std::string> Events() const;
    std::size_t Count(const std::string& aEvent) const;
    // Waits until aCondition holds for the events (true) or aTimeout passes (false).
    bool WaitUntil(const std::function<bool(const std::vector<std::string>&)>& aCondition,
                   std::chrono::milliseconds aTimeout = std::chrono::seconds(10)) const;
    // Waits until aEvent has been seen aCount times.
    bool WaitFor(const std::string& aEvent, std::size_t aCount = 1,
                 std::chrono::milliseconds aTimeout = std::chrono::seconds(10)) const;

private:
    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    std::vector<std::string> mEvents;
};

} // namespace EngineTests
