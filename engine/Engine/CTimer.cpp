/*
 * Holds a controller callback and the started state, and delegates the actual scheduling to the
 * timer factory, which owns the timer and calls OnTick.
 */
#include "engine/Engine/CTimer.h"

#include "util/Contracts.h"

#include <memory>

namespace Engine
{

CTimer& CTimer::Create(Kestrel::ITimerFactory& aTimerFactory, std::function<void()> aCallback)
{
    // The factory takes ownership of the new timer and returns the reference that the caller
    // keeps.
    return aTimerFactory.RegisterTimer(std::make_unique<CTimer>(aTimerFactory, std::move(aCallback)));
}

CTimer::CTimer(Kestrel::ITimerFactory& aTimerFactory, std::function<void()> aCallback)
    : mTimerFactory(aTimerFactory), mCallback(std::move(aCallback))
{
    Util::Require(static_cast<bool>(mCallback), "a timer has a callback");
}

void CTimer::Start(int aPeriod)
{
    Util::Require(aPeriod > 0, "a timer period is positive");
    mStarted = true;
    mTimerFactory.TimerStart(*this, aPeriod);
}

void CTimer::Stop()
{
    // The flag is cleared before the factory stops the timer, so a tick that is already queued
    // finds the timer stopped.
    mStarted = false;
    mTimerFactory.TimerStop(*this);
}

bool CTimer::Started() const
{
    return mStarted;
}

void CTimer::OnTick()
{
    mCallback();
}

} // namespace Engine
