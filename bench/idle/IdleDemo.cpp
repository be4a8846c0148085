#include "bench/idle/CIdleRunController.h"
#include "bench/idle/PrintIdlePhases.h"
#include "bench/idle/ProcessCpuSeconds.h"
#include "tools/kestrel-demo/CDemoController.h"

#include "engine/Kestrel/IEngine.h"

#include <cstdlib>
#include <memory>

// bench_idle_demo [IDLE_MILLISECONDS]: the Kestrel demo, started and left alone;
// prints the CPU its start-up, its idle phase and its shut-down took.
int main(int aArgumentCount, char** aArguments)
{
    const int idleMilliseconds = aArgumentCount > 1 ? std::atoi(aArguments[1]) : 5000;
    IdleBench::SIdlePhases phases;
    Kestrel::CreateEngine("Kestrel demo",
                          std::make_unique<IdleBench::CIdleRunController>(
                              std::make_unique<KestrelDemo::CDemoController>(0), idleMilliseconds, phases))
        ->Run();
    phases.mShutDown = IdleBench::ProcessCpuSeconds();
    IdleBench::PrintIdlePhases(phases, idleMilliseconds);
    return phases.mIdleEnd > 0.0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
