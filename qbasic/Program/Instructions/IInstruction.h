#pragma once

#include "qbasic/Program/Instructions/EInstructionKind.h"

#include <cstdint>
#include <memory>

namespace QBasic::Program
{

// One compiled statement (or one step of a statement).
class IInstruction
{
public:
    virtual ~IInstruction() = default;

    // The instruction's class, for code that lowers instructions into flat code.
    virtual EInstructionKind Kind() const = 0;
    // 0-based line and column of the first token of the statement.
    virtual std::int32_t Line() const = 0;
    virtual std::int32_t Pos() const = 0;
};

using CInstructionPtr = std::shared_ptr<const IInstruction>;

} // namespace QBasic::Program
