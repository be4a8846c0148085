#pragma once

#include "engine/Kestrel/ITimer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace GameTests
{

// Timers on a clock that moves only when the test says so. Ticks due at the same
// moment run in registration order, as the engine's wait loop runs them.
class CFakeClock
{
public:
    class CTimer : public Kestrel::ITimer
    {
    public:
        CTimer(CFakeClock& aClock, std::function<void()> aCallback) : mClock(aClock), mCallback(std::move(aCallback)) {}

        void Start(int aPeriod) override
        {
            mPeriod = aPeriod;
            mDue = mClock.mNow + aPeriod;
            mStarted = true;
        }
        void Stop() override { mStarted = false; }
        bool Started() const override { return mStarted; }
        int Period() const { return mPeriod; }

    private:
        friend class CFakeClock;
        CFakeClock& mClock;
        std::function<void()> mCallback;
        bool mStarted = false;
        int mPeriod = 0;
        std::int64_t mDue = 0;
    };

    CTimer& CreateTimer(std::function<void()> aCallback)
    {
        mTimers.push_back(std::make_unique<CTimer>(*this, std::move(aCallback)));
        return *mTimers.back();
    }

    // Moves the clock on by aMilliseconds, running every tick that falls due.
    void Advance(std::int64_t aMilliseconds)
    {
        const std::int64_t end = mNow + aMilliseconds;
        while (true)
        {
            CTimer* next = nullptr;
            for (const auto& timer : mTimers)
            {
                if (timer->mStarted && timer->mDue <= end && (next == nullptr || timer->mDue < next->mDue))
                {
                    next = timer.get();
                }
            }
            if (next == nullptr)
            {
                break;
            }
            mNow = next->mDue;
            next->mDue += next->mPeriod;
            next->mCallback();
        }
        mNow = end;
    }

    std::int64_t Now() const { return mNow; }

private:
    std::int64_t mNow = 0;
    std::vector<std::unique_ptr<CTimer>> mTimers;
};

} // namespace GameTests
