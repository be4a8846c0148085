/*
 * Tests a CASE line's entries in order against the selector in scratch slot GetStackOffset(), one
 * evaluated expression at a time. Execute starts or resumes the scan, and Compare judges each
 * result, advancing mCase and mEnd. A range entry takes two evaluations, lower bound then upper.
 * Running out of entries jumps to the next CASE line; a match returns true and continues into the
 * case's statements.
 */
#include "qbasic/Interpreter/Instructions/CSelectCaseInterpreter.h"

#include "qbasic/Interpreter/CEvaluator.h"

namespace QBasic::Interpreter
{

using Program::EBinaryOperator;

bool CSelectCaseInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    const auto& cases = instruction.GetCases();
    EOutcome outcome = EOutcome::NextTest;
    if (aState.GetInstructionStage() == 0)
    {
        // The scan state persists in the object between executions, so stage 0 starts it afresh.
        mCase = 0;
        mEnd = false;
    }
    else
    {
        // Resumed: the value of the current test has just been evaluated.
        outcome = Compare(aState, instruction);
    }
    while (outcome == EOutcome::NextTest)
    {
        if (mCase >= cases.size())
        {
            aState.NextInstruction(instruction.GetNextInstruction());
            return true;
        }
        const Program::CSelectCase& entry = cases[mCase];
        if (!aState.Expression(mEnd ? entry.GetEndExpression() : entry.GetExpression(), aBlocking))
        {
            return false;
        }
        outcome = Compare(aState, instruction);
    }
    // A failed comparison returns false.
    return outcome == EOutcome::Matched;
}

CSelectCaseInterpreter::EOutcome
CSelectCaseInterpreter::Compare(IInterpreterState& aState,
                                const Program::CSelectCaseInstruction& aInstruction)
{
    const Program::CSelectCase& entry = aInstruction.GetCases()[mCase];
    EBinaryOperator comparison = EBinaryOperator::Equal;
    switch (entry.GetType())
    {
    case Program::ECaseType::Normal:
        comparison = EBinaryOperator::Equal;
        break;
    case Program::ECaseType::Range:
        // CASE 1 TO 5 with selector 3: 3 >= 1 sets mEnd, then 3 <= 5 matches. Selector 7 fails the
        // second test and moves on to the next entry.
        comparison = mEnd ? EBinaryOperator::LessOrEqual : EBinaryOperator::GreaterOrEqual;
        break;
    case Program::ECaseType::Is:
        comparison = Program::ComparisonOf(entry.GetOperator());
        break;
    }
    const std::optional<Program::CValue> result = aState.GetEvaluator().BinaryOperator(
        aState.GetStack(aInstruction.GetStackOffset()), aState.GetExpressionResult(), comparison,
        Program::EPrimitiveType::Integer);
    if (!result)
    {
        return EOutcome::Failed;
    }
    if (result->IntegralValue() != 0)
    {
        if (entry.GetType() != Program::ECaseType::Range || mEnd)
        {
            return EOutcome::Matched;
        }
        mEnd = true;
        return EOutcome::NextTest;
    }
    mEnd = false;
    ++mCase;
    return EOutcome::NextTest;
}

} // namespace QBasic::Interpreter
