// One libFuzzer target: BRINDLEMOOR_FUZZ_HARNESS names the harness function it feeds.
#include "tests/fuzz/harness/Harnesses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    Fuzz::BRINDLEMOOR_FUZZ_HARNESS({aData, aSize});
    return 0;
}
