/*
 * Wraps a controller and forwards every call to it, while one engine timer steps through three
 * phases. OnFrame arms it with 1 ms, then it runs settling and idle in turn; each tick records
 * process CPU time into the shared SIdlePhases, and the last tick quits the core.
 */
#include "bench/idle/CIdleRunController.h"

#include "bench/idle/ProcessCpuSeconds.h"

#include "engine/Kestrel/IKestrel.h"

namespace IdleBench
{

CIdleRunController::CIdleRunController(std::unique_ptr<Kestrel::IController> aInner, int aIdleMilliseconds,
                                       SIdlePhases& aPhases)
    : mInner(std::move(aInner)), mIdleMilliseconds(aIdleMilliseconds), mPhases(aPhases)
{
}

Kestrel::CControllerOptions CIdleRunController::GetOptions()
{
    return mInner->GetOptions();
}

void CIdleRunController::Initialise(Kestrel::IKestrel& aKestrel)
{
    mInner->Initialise(aKestrel);
    mCore = &aKestrel.Core();
    // Initialise must run before OnFrame, which dereferences mPhaseTimer.
    mPhaseTimer = &mCore->CreateTimer([this] { EndPhase(); });
}

void CIdleRunController::OnFrame()
{
    mInner->OnFrame();
    if (mPhase == EPhase::StartingUp && !mPhaseTimer->Started())
    {
        mPhaseTimer->Start(1);
    }
}

void CIdleRunController::OnKeyDown(Kestrel::EKey aKey)
{
    mInner->OnKeyDown(aKey);
}

void CIdleRunController::OnKeyUp(Kestrel::EKey aKey)
{
    mInner->OnKeyUp(aKey);
}

void CIdleRunController::EndPhase()
{
    const double now = ProcessCpuSeconds();
    // The timer is stopped on every tick and restarted only for the next phase, so after the idle
    // phase it stays stopped.
    mPhaseTimer->Stop();
    switch (mPhase)
    {
    case EPhase::StartingUp:
        mPhases.mStartUp = now;
        mPhase = EPhase::Settling;
        mPhaseTimer->Start(SIdlePhases::SettleMilliseconds);
        break;
    case EPhase::Settling:
        mPhases.mSettled = now;
        mPhase = EPhase::Idling;
        mPhaseTimer->Start(mIdleMilliseconds);
        break;
    case EPhase::Idling:
        mPhases.mIdleEnd = now;
        mCore->Quit();
        break;
    }
}

} // namespace IdleBench
