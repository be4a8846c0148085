#include "qbasic/Interpreter/Instructions/CAssignmentInterpreter.h"

namespace QBasic::Interpreter
{

bool CAssignmentInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!instruction.BinaryCopy() &&
            aState.CanAssignStraight(instruction.TargetExpression(), instruction.Expression()))
        {
            return aState.AssignStraight(instruction.TargetExpression(), instruction.Expression());
        }
        if (!aState.Expression(instruction.TargetExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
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
        const std::int32_t size = aState.ValueSize(*mTarget);
        return size >= 0 && aState.ReadData(value.Reference(), size, mData) &&
               aState.WriteData(mData, *mTarget);
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
