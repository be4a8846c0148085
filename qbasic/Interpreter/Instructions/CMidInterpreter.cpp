/*
 * Carries out the MID$ statement in stages: the target reference, the 1-based start and the
 * replacement string are evaluated in turn. The variable is then rewritten with the replacement
 * laid over it.
 */
#include "qbasic/Interpreter/Instructions/CMidInterpreter.h"

namespace QBasic::Interpreter
{

bool CMidInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.TargetExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        mTarget = aState.GetExpressionResult().Reference();
        if (!aState.Expression(instruction.StartExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
        // Stored 0-based in 64 bits, so subtracting 1 here and adding the length later cannot
        // overflow.
        mStart = static_cast<std::int64_t>(aState.GetExpressionResult().IntegralValue()) - 1;
        if (!aState.Expression(instruction.Expression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 3:
    {
        const CByteString& replacement = aState.GetExpressionResult().StringValue();
        const Program::CValue* target = aState.VariableSlot(*mTarget);
        if (target == nullptr)
        {
            return false;
        }
        CByteString text = target->StringValue();
        // The whole replacement must fit. For "HELLO", start 2 and "XY": 1 + 2 <= 5, giving
        // "HXYLO". Start 5 with "AB": 4 + 2 > 5, which is an error.
        if (mStart < 0 ||
            mStart + static_cast<std::int64_t>(replacement.size()) > static_cast<std::int64_t>(text.size()))
        {
            aState.SetError("Invalid substring range.");
            return false;
        }
        text.replace(static_cast<std::size_t>(mStart), replacement.size(), replacement);
        return aState.WriteVariable(*mTarget, Program::CValue::String(std::move(text)));
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
