#pragma once

#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CExpressionSteps.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Interpreter/CValueStack.h"
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CBuiltinFunctionUnit.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"

#include <cstddef>
#include <span>
#include <vector>

namespace QBasic::Interpreter
{

// Takes the steps of an expression's evaluation order on a value stack: the single pass that
// the straight evaluator and the resumable one both make, each over a stack of its own, so
// that the two give the same results and errors. A call of a FUNCTION of the program is the
// one step it does not take: the resumable evaluation makes the call itself, and the straight
// one never meets it.
class CStepRunner
{
public:
    // Where a run of steps ended.
    enum class EEnd
    {
        // At the end of the order: the value is on the stack.
        Finished,
        // At a step that calls a FUNCTION of the program, with its arguments on the stack.
        FunctionCall,
        // After an error, or at a built-in that waits for a key; its arguments stay on the
        // stack, so that the step can be taken again.
        Stopped,
    };

    // Takes the steps from aStep on and leaves aStep at the step where the run ended.
    // Inline: it is every evaluation's loop.
    static EEnd Run(CInterpreter& aCore, const std::vector<Program::SEvaluationStep>& aOrder, std::size_t& aStep,
                    CValueStack& aStack);
};

inline CStepRunner::EEnd CStepRunner::Run(CInterpreter& aCore, const std::vector<Program::SEvaluationStep>& aOrder,
                                           std::size_t& aStep, CValueStack& aStack)
{
    // The steps are walked with local pointers: the stack's values are written through
    // pointers that the compiler cannot tell apart from aOrder or aStep.
    const Program::SEvaluationStep* const first = aOrder.data();
    const Program::SEvaluationStep* const end = first + aOrder.size();
    const auto stopAt = [&aStep, first](const Program::SEvaluationStep* aStopStep, EEnd aEnd)
    {
        aStep = static_cast<std::size_t>(aStopStep - first);
        return aEnd;
    };
    for (const Program::SEvaluationStep* current = first + aStep; current != end; ++current)
    {
        const Program::SEvaluationStep& step = *current;
        if (step.mUnit == nullptr)
        {
            if (!CExpressionSteps::Finish(aCore, *step.mFinished, aStack.Top()))
            {
                return stopAt(current, EEnd::Stopped);
            }
            continue;
        }
        // Each case casts the unit to the kind the switch has just read from it.
        switch (step.mUnit->UnitType())
        {
        case Program::EUnitType::Value:
            aStack.Push() = static_cast<const Program::CValueUnit&>(*step.mUnit).Value();
            break;
        case Program::EUnitType::Variable:
        {
            const auto& variable = static_cast<const Program::CVariableUnit&>(*step.mUnit);
            // The value takes the place of the first subscript (a slot that exists, so taking
            // it moves nothing under the span), or the next free slot when there is none.
            const std::span<const Program::CValue> subscripts = aStack.TopValues(variable.Subscripts().size());
            aStack.Pop(subscripts.size());
            if (!CExpressionSteps::Variable(aCore, variable, subscripts, aStack.Push()))
            {
                return stopAt(current, EEnd::Stopped);
            }
            break;
        }
        case Program::EUnitType::BinaryOperator:
        {
            // The left operand is on top; the result takes the right operand's place.
            Program::CValue& right = aStack.Top(1);
            if (!CExpressionSteps::Binary(aCore, static_cast<const Program::CBinaryOperatorUnit&>(*step.mUnit),
                                          aStack.Top(), right, right))
            {
                return stopAt(current, EEnd::Stopped);
            }
            aStack.Pop();
            break;
        }
        case Program::EUnitType::UnaryOperator:
        {
            Program::CValue& operand = aStack.Top();
            Program::CValue result = CExpressionSteps::Unary(
                aCore, static_cast<const Program::CUnaryOperatorUnit&>(*step.mUnit), operand);
            if (result.IsNull())
            {
                return stopAt(current, EEnd::Stopped);
            }
            operand = std::move(result);
            break;
        }
        case Program::EUnitType::BuiltinFunction:
        {
            const auto& function = static_cast<const Program::CBuiltinFunctionUnit&>(*step.mUnit);
            const std::span<const Program::CValue> arguments = aStack.TopValues(function.Arguments().size());
            Program::CValue result;
            if (!aCore.GetEvaluator().BuiltinFunction(function.Function(), arguments, result) || result.IsNull())
            {
                return stopAt(current, EEnd::Stopped);
            }
            aStack.Pop(arguments.size());
            aStack.Push() = std::move(result);
            break;
        }
        case Program::EUnitType::UserFunction:
            return stopAt(current, EEnd::FunctionCall);
        }
    }
    return stopAt(end, EEnd::Finished);
}

} // namespace QBasic::Interpreter
