#pragma once

#include "qbasic/Program/CValue.h"

#include <cstddef>
#include <span>
#include <vector>

namespace QBasic::Interpreter
{

// The operand stack of an expression evaluation. Its slots are reused: popping only lowers
// the top and a slot is overwritten when it is taken again, so values are never moved or
// destroyed one by one, and once the stack has grown, pushing allocates nothing.
class CValueStack final
{
public:
    // Takes the next slot, growing the stack when it is full. Growing moves the values, so
    // a span or reference into the stack is only kept across a push of a slot that exists.
    Program::CValue& Push()
    {
        if (mTop == mSlots) [[unlikely]]
        {
            mValues.emplace_back();
            ++mSlots;
        }
        return mValues[mTop++];
    }
    // aDepth 0 is the top value.
    Program::CValue& Top(std::size_t aDepth = 0) { return mValues[mTop - 1 - aDepth]; }
    const Program::CValue& Top(std::size_t aDepth = 0) const { return mValues[mTop - 1 - aDepth]; }
    // The aCount values at the top, the deepest first.
    std::span<const Program::CValue> TopValues(std::size_t aCount) const
    {
        return {mValues.data() + (mTop - aCount), aCount};
    }
    void Pop(std::size_t aCount = 1) { mTop -= aCount; }
    void Clear() { mTop = 0; }
    std::size_t Size() const { return mTop; }

private:
    std::vector<Program::CValue> mValues;
    // mValues.size(), kept apart: working it out takes a division by the size of a value.
    std::size_t mSlots = 0;
    std::size_t mTop = 0;
};

} // namespace QBasic::Interpreter
