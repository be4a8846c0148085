#pragma once

namespace IdleBench
{

// Process CPU seconds (all threads) at the ends of the phases of one run.
struct SIdlePhases
{
    // The settling phase lets the start-up's loose ends run out (the renderer's
    // threads parking, its shader cache being written) before the idle phase.
    static constexpr int SettleMilliseconds = 500;

    double mStartUp = 0.0;  // the first frame has been presented
    double mSettled = 0.0;  // SettleMilliseconds later
    double mIdleEnd = 0.0;  // the idle phase is over, just before the run is ended
    double mShutDown = 0.0; // the run has returned
};

} // namespace IdleBench
