/*
 * Prints each phase as the difference between successive cumulative CPU readings, so the total is
 * the last reading.
 */
#include "bench/idle/PrintIdlePhases.h"

#include <cstdio>

namespace IdleBench
{

void PrintIdlePhases(const SIdlePhases& aPhases, int aIdleMilliseconds)
{
    std::printf("start-up %.3f s CPU until the first frame was presented\n", aPhases.mStartUp);
    std::printf("settling %.3f s CPU over %d ms\n", aPhases.mSettled - aPhases.mStartUp,
                SIdlePhases::SettleMilliseconds);
    std::printf("idle %.3f s CPU over %d ms\n", aPhases.mIdleEnd - aPhases.mSettled, aIdleMilliseconds);
    // If the run never reached the idle end, mIdleEnd stays zero and this line shows all CPU since
    // process start.
    std::printf("shut-down %.3f s CPU\n", aPhases.mShutDown - aPhases.mIdleEnd);
    std::printf("total %.3f s CPU\n", aPhases.mShutDown);
}

} // namespace IdleBench
