// One libFuzzer target: BRINDLEMOOR_FUZZ_HARNESS names the harness function it feeds.
#include "tests/fuzz/harness/Harnesses.h"

#include <cstddef>
#include <cstdint>

// The harnesses set themselves up on their first input (parsing RPG.BAS, reading the game's
// data); done here, before libFuzzer starts timing inputs, that cost is not taken for a slow
// input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::BRINDLEMOOR_FUZZ_HARNESS({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    Fuzz::BRINDLEMOOR_FUZZ_HARNESS({aData, aSize});
    return 0;
}
