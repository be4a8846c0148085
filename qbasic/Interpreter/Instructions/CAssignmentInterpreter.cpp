/*
 * Carries out an assignment in up to three stages, choosing per run between a path by numbers and
 * a path by reference. The path by numbers computes the subscripts with TargetSubscripts and
 * stores through Assign, or through AssignStraight in one call when nothing can suspend. The path
 * by reference evaluates the target to a reference, then the value, and then writes the value or
 * copies bytes.
 */
#include "qbasic/Interpreter/Instructions/CAssignmentInterpreter.h"

namespace QBasic::Interpreter
{

bool CAssignmentInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    const std::int32_t stage = aState.GetInstructionStage();
    if (stage == 0)
    {
        // A binary copy needs a reference to read byte sizes from, so it never takes the path by
        // numbers; the choice is made only at stage 0 and kept in the field across suspensions.
        mTargetByNumbers = !instruction.BinaryCopy() && !instruction.TargetExpression().CanSuspend();
    }
    if (mTargetByNumbers)
    {
        if (stage == 0 && !instruction.Expression().CanSuspend())
        {
            return aState.AssignStraight(instruction.TargetExpression(), instruction.Expression());
        }
        // Stage 0 takes the subscripts and the value; stage 1 comes after a value that suspended.
        if (stage == 0 && (!aState.TargetSubscripts(instruction.TargetExpression(), mSubscripts) ||
                           !aState.Expression(instruction.Expression(), aBlocking)))
        {
            return false;
        }
        // Reached at stage 0 when both calls succeed, or at stage 1 after the value expression
        // resumed; mSubscripts still holds what stage 0 computed.
        return aState.Assign(instruction.TargetExpression(), mSubscripts, aState.GetExpressionResult());
    }
    switch (stage)
    {
    case 0:
        if (!aState.Expression(instruction.TargetExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        // The reference is kept in the field because evaluating the value replaces the expression
        // result.
        mTarget = aState.GetExpressionResult().Reference();
        if (!aState.Expression(instruction.Expression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
    {
        const Program::CValue& value = aState.GetExpressionResult();
        if (!instruction.BinaryCopy())
        {
            return aState.WriteVariable(*mTarget, value);
        }
        // A negative size means the target has no byte size and an error is set; the && chain then
        // stops before reading.
        const std::int32_t size = aState.ValueSize(*mTarget);
        return size >= 0 && aState.ReadData(value.Reference(), size, mData) &&
               aState.WriteData(mData, *mTarget);
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
