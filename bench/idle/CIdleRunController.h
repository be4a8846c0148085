#pragma once

#include "bench/idle/SIdlePhases.h"

#include "engine/Kestrel/IController.h"
#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/ITimer.h"

#include <memory>

namespace IdleBench
{

// Runs another controller as it is and reads the CPU around it: once its first
// frame has been presented, after a short settling, and after it has idled
// untouched for a while, when this controller ends the run.
class CIdleRunController : public Kestrel::IController
{
public:
    CIdleRunController(std::unique_ptr<Kestrel::IController> aInner, int aIdleMilliseconds, SIdlePhases& aPhases);

    Kestrel::CControllerOptions GetOptions() override;
    void Initialise(Kestrel::IKestrel& aKestrel) override;
    void OnFrame() override;
    void OnKeyDown(Kestrel::EKey aKey) override;
    void OnKeyUp(Kestrel::EKey aKey) override;

private:
    enum class EPhase
    {
        StartingUp,
        Settling,
        Idling
    };

    // The phase timer has ticked: read the CPU and go on to the next phase.
    void EndPhase();

    std::unique_ptr<Kestrel::IController> mInner; // the controller measured
    int mIdleMilliseconds;                        // length of the idle phase
    SIdlePhases& mPhases;                         // where the readings go
    EPhase mPhase = EPhase::StartingUp;
    Kestrel::ICoreModule* mCore = nullptr;
    // Ends each phase. Armed while the first frame is drawn, it ticks once the
    // engine has presented that frame.
    Kestrel::ITimer* mPhaseTimer = nullptr;
};

} // namespace IdleBench
