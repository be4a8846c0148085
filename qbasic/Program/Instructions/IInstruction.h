#pragma once

#include "qbasic/Program/Instructions/EInstructionKind.h"

#include <cstdint>
#include <memory>

namespace QBasic::Interpreter
{
class IInstructionInterpreter;
class IInstructionInterpreterFactory;
} // namespace QBasic::Interpreter

namespace QBasic::Program
{

// One compiled statement (or one step of a statement).
class IInstruction
{
public:
    virtual ~IInstruction() = default;

    // Returns the execution-state object that carries out this instruction: the
    // instruction asks aFactory for the interpreter of its own class (double
    // dispatch, see IInstructionInterpreterFactory). The factory owns the object
    // and hands it out in its starting state; pooling them there is what lets
    // steady-state execution run without allocating.
    virtual Interpreter::IInstructionInterpreter&
    CreateInterpreter(Interpreter::IInstructionInterpreterFactory& aFactory) const = 0;
    // The instruction's class, for code that lowers instructions into flat code.
    virtual EInstructionKind Kind() const = 0;
    // 0-based line and column of the first token of the statement.
    virtual std::int32_t Line() const = 0;
    virtual std::int32_t Pos() const = 0;
};

using CInstructionPtr = std::shared_ptr<const IInstruction>;

} // namespace QBasic::Program
