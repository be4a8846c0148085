#pragma once

#include "engine/Kestrel/ITimer.h"
#include "engine/Kestrel/ITimerFactory.h"

#include <functional>

namespace Engine
{

// A controller's timer. The factory (the engine) owns it and its platform timer;
// the flag mStarted is what drops a tick that was already pending when Stop came.
class CTimer : public Kestrel::ITimer
{
public:
    // Makes a stopped timer, registered with (and owned by) aTimerFactory.
    static CTimer& Create(Kestrel::ITimerFactory& aTimerFactory, std::function<void()> aCallback);

    CTimer(Kestrel::ITimerFactory& aTimerFactory, std::function<void()> aCallback);

    void Start(int aPeriod) override;
    void Stop() override;
    bool Started() const override;
    // Runs the callback; the factory calls it for a tick of a started timer.
    virtual void OnTick();

private:
    Kestrel::ITimerFactory& mTimerFactory;
    std::function<void()> mCallback;
    bool mStarted = false;
};

} // namespace Engine
