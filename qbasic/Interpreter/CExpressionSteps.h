#pragma once

#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"

#include <cstdint>
#include <span>

namespace QBasic::Interpreter
{

// The actions on single units that both ways of evaluating an expression share: the straight
// path for expressions that cannot suspend and the resumable one. Sharing them is what makes
// the two give the same results and the same errors. Every action returns the null value (or
// false) after reporting an error. They work on the core itself rather than on
// IInterpreterState: reading a variable is the hottest path of the interpreter and needs no
// virtual calls.
class CExpressionSteps
{
public:
    // A variable unit with its subscript values: stores the variable's value, or the Reference
    // or ArrayReference that designates it, in aResult; false after an error. aResult may be
    // one of aSubscripts: they are read before it is written.
    // Inline, with the rarer designating units out of line: expressions read variables more
    // than they do anything else.
    static bool Variable(CInterpreter& aCore, const Program::CVariableUnit& aUnit,
                         std::span<const Program::CValue> aSubscripts, Program::CValue& aResult)
    {
        if (aUnit.IsArrayReference() || aUnit.IsReference()) [[unlikely]]
        {
            Designate(aCore, aUnit, aSubscripts, aResult);
            return true;
        }
        // A value is read straight from its slot: no reference is built for it.
        CSubscripts numbers;
        const Program::CValue* slot =
            aCore.FindValue(aUnit.Name(), Subscripts(aSubscripts, numbers), aUnit.RecordOffset());
        if (slot == nullptr)
        {
            return false;
        }
        aResult = *slot;
        return true;
    }

    // Stores the result in aResult, which may be one of the operands: they are read before it
    // is written.
    static bool Binary(CInterpreter& aCore, const Program::CBinaryOperatorUnit& aUnit,
                       const Program::CValue& aLeft, const Program::CValue& aRight, Program::CValue& aResult)
    {
        return aCore.GetEvaluator().BinaryOperator(aLeft, aRight, aUnit.Operator(), aUnit.ResultType(), aResult);
    }

    static Program::CValue Unary(CInterpreter& aCore, const Program::CUnaryOperatorUnit& aUnit,
                                 const Program::CValue& aOperand);

    // Converts the value of a finished expression, in place, to the type it was compiled to;
    // false after an error. References pass unchanged. Nested expressions (subscripts,
    // arguments) are converted too: a subscript becomes an INTEGER and an argument gets its
    // parameter's type, as QBasic does when a SINGLE is passed where an INTEGER is declared.
    // Inline, with the conversion out of line: most values have their type already.
    static bool Finish(CInterpreter& aCore, const Program::CExpression& aExpression, Program::CValue& aValue)
    {
        const Program::EPrimitiveType type = aValue.Type();
        if (type == aExpression.ResultType() || type == Program::EPrimitiveType::Reference ||
            type == Program::EPrimitiveType::ArrayReference)
        {
            return true;
        }
        return Convert(aCore, aExpression, aValue);
    }

private:
    // Finish for a value that needs converting.
    static bool Convert(CInterpreter& aCore, const Program::CExpression& aExpression, Program::CValue& aValue);
    // The Reference or ArrayReference that a designating variable unit stands for.
    static void Designate(CInterpreter& aCore, const Program::CVariableUnit& aUnit,
                          std::span<const Program::CValue> aSubscripts, Program::CValue& aResult);
    // The subscript values as numbers, in aNumbers.
    static std::span<const std::int32_t> Subscripts(std::span<const Program::CValue> aSubscripts,
                                                    CSubscripts& aNumbers)
    {
        aNumbers.mCount = aSubscripts.size();
        for (std::size_t index = 0; index < aSubscripts.size(); ++index)
        {
            aNumbers.mValues[index] = aSubscripts[index].IntegralValue();
        }
        return aNumbers.Values();
    }
};

} // namespace QBasic::Interpreter
