#pragma once

#include "qbasic/Program/CReference.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace QBasic::Interpreter
{

// The subscripts of an element, as numbers: the first mCount of mValues (the parser allows
// at most CReference::MaxSubscripts).
struct CSubscripts
{
    std::array<std::int32_t, Program::CReference::MaxSubscripts> mValues;
    std::size_t mCount = 0;

    std::span<const std::int32_t> Values() const { return {mValues.data(), mCount}; }
};

} // namespace QBasic::Interpreter
