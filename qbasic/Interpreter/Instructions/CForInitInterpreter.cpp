/*
 * Runs FOR initialisation in stages, so an expression that blocks can resume. The target reference
 * is evaluated first, then start, end and step in turn, and each result is taken up by the next
 * stage. The reference goes into scratch slot offset, the end into offset + 1 and the step into
 * offset + 2, where the loop test and NEXT read them.
 */
#include "qbasic/Interpreter/Instructions/CForInitInterpreter.h"

namespace QBasic::Interpreter
{

namespace
{

// 1 in the loop variable's type, the step of a FOR without STEP.
Program::CValue One(Program::EPrimitiveType aType)
{
    // Only SINGLE needs a float; every other loop type gets an integral 1 of that type.
    return aType == Program::EPrimitiveType::Single ? Program::CValue::Single(1.0f)
                                                    : Program::CValue::Integral(aType, 1);
}

bool IsZero(const Program::CValue& aValue)
{
    return aValue.Type() == Program::EPrimitiveType::Single ? aValue.SingleValue() == 0.0f
                                                            : aValue.IntegralValue() == 0;
}

} // namespace

bool CForInitInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    const std::int32_t offset = instruction.GetStackOffset();
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.TargetExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        // Kept in the object because later stages still need the target after the expression
        // result has been replaced.
        mTarget = aState.GetExpressionResult().Reference();
        aState.SetStack(offset, aState.GetExpressionResult());
        if (!aState.Expression(instruction.GetStartExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
        if (!aState.WriteVariable(*mTarget, aState.GetExpressionResult()))
        {
            return false;
        }
        if (!aState.Expression(instruction.GetEndExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 3:
        aState.SetStack(offset + 1, aState.GetExpressionResult());
        if (instruction.GetStepExpression() == nullptr)
        {
            // Without STEP no further stage runs: the default step is stored and the instruction
            // completes here.
            aState.SetStack(offset + 2, One(mTarget->Type().PrimitiveType()));
            return true;
        }
        if (!aState.Expression(*instruction.GetStepExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 4:
        // Checked before storing, so slot offset + 2 never receives 0 from here; FOR x = 1 TO 5
        // STEP 0 stops with an error.
        if (IsZero(aState.GetExpressionResult()))
        {
            aState.SetError("FOR loop with a STEP of 0.");
            return false;
        }
        aState.SetStack(offset + 2, aState.GetExpressionResult());
        return true;
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
