#pragma once

#include "bench/idle/SIdlePhases.h"

namespace IdleBench
{

// One line per phase, in a form bench/idle/run-idle reads.
void PrintIdlePhases(const SIdlePhases& aPhases, int aIdleMilliseconds);

} // namespace IdleBench
