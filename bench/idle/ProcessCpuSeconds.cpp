#include "bench/idle/ProcessCpuSeconds.h"

#include <ctime>

namespace IdleBench
{

double ProcessCpuSeconds()
{
    // The same account as the user and system ticks of /proc/self/stat, at
    // nanosecond rather than 10 ms resolution.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace IdleBench
