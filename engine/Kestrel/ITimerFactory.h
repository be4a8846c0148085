#pragma once

#include <memory>

namespace Engine
{
class CTimer;
}

namespace Kestrel
{

// The owner of the platform timers behind CTimer (the engine).
class ITimerFactory
{
public:
    virtual ~ITimerFactory() = default;

    // Takes ownership of aTimer and gives it a platform timer, not armed. Timers
    // are never unregistered; they live as long as the factory.
    virtual Engine::CTimer& RegisterTimer(std::unique_ptr<Engine::CTimer> aTimer) = 0;
    virtual void TimerStart(Engine::CTimer& aTimer, int aPeriod) = 0;
    virtual void TimerStop(Engine::CTimer& aTimer) = 0;
};

} // namespace Kestrel
