#pragma once

#include "qbasic/Program/CVariableInfo.h"

#include <cstdint>

namespace QBasic::Interpreter
{

// The value slots that the arrays of one run hold together, kept within
// Limits::MaxArraySlots. An array takes its slots here before it allocates them and gives
// them back when it lets them go, so a program that asks for more (one huge DIM, or many
// arrays, or a recursion whose every frame has an array) is refused before the host runs
// out of memory; the interpreter then reports "Out of memory." at the DIM or REDIM.
// Frames kept for later calls keep their arrays, and their slots stay taken.
class CArrayBudget final
{
public:
    // Takes aSlots when they fit beside those taken already; false leaves everything as it was.
    bool Take(std::int64_t aSlots);
    void Give(std::int64_t aSlots);
    std::int64_t Taken() const { return mTaken; }

    // The array a frame being made or restarted could not have: recorded by the array,
    // reported and cleared by the interpreter. Null when none.
    void Refuse(const Program::CVariableInfo& aArray) { mRefused = &aArray; }
    const Program::CVariableInfo* Refused() const { return mRefused; }
    void ClearRefused() { mRefused = nullptr; }

private:
    std::int64_t mTaken = 0;
    const Program::CVariableInfo* mRefused = nullptr;
};

} // namespace QBasic::Interpreter
