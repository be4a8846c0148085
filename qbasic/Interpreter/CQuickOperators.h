#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/EBinaryOperator.h"

#include <cstdint>

namespace QBasic::Interpreter
{

// The binary operators of every loop, done without CEvaluator's general conversions:
// +, - and * whose operands convert to the operator's type exactly and without a possible
// error, and the comparisons of two numbers. Anything else, and every result that would be
// an error (an overflow), is declined and left to CEvaluator, which then reports it; so the
// quick path changes no result and no message, only how fast the plain cases run.
class CQuickOperators
{
public:
    using CValue = Program::CValue;
    using EBinaryOperator = Program::EBinaryOperator;
    using EPrimitiveType = Program::EPrimitiveType;

    // True with aResult set when the quick path applies; false, with aResult untouched,
    // when the general path must decide. aResult may be one of the operands: they are read
    // before it is written.
    static bool Apply(EBinaryOperator aOperator, EPrimitiveType aResultType, const CValue& aLeft,
                      const CValue& aRight, CValue& aResult)
    {
        switch (aOperator)
        {
        case EBinaryOperator::Add:
        case EBinaryOperator::Subtract:
        case EBinaryOperator::Multiply:
            return Arithmetic(aOperator, aResultType, aLeft, aRight, aResult);
        case EBinaryOperator::Equal:
        case EBinaryOperator::NotEqual:
        case EBinaryOperator::Less:
        case EBinaryOperator::LessOrEqual:
        case EBinaryOperator::Greater:
        case EBinaryOperator::GreaterOrEqual:
            return Compare(aOperator, aLeft, aRight, aResult);
        default:
            return false;
        }
    }

private:
    template <class TNumber>
    static TNumber Calculate(EBinaryOperator aOperator, TNumber aLeft, TNumber aRight)
    {
        switch (aOperator)
        {
        case EBinaryOperator::Add:
            return aLeft + aRight;
        case EBinaryOperator::Subtract:
            return aLeft - aRight;
        default:
            return aLeft * aRight;
        }
    }

    template <class TNumber> static bool Holds(EBinaryOperator aOperator, TNumber aLeft, TNumber aRight)
    {
        switch (aOperator)
        {
        case EBinaryOperator::Equal:
            return aLeft == aRight;
        case EBinaryOperator::NotEqual:
            return !(aLeft == aRight);
        case EBinaryOperator::Less:
            return aLeft < aRight;
        case EBinaryOperator::LessOrEqual:
            return aLeft <= aRight;
        case EBinaryOperator::Greater:
            return aLeft > aRight;
        default:
            return aLeft >= aRight;
        }
    }

    // A number as a SINGLE: an INTEGER or a LONG converts as CEvaluator converts it.
    static float SingleOf(const CValue& aValue, EPrimitiveType aType)
    {
        return aType == EPrimitiveType::Single ? aValue.SingleValue()
                                               : static_cast<float>(aValue.IntegralValue());
    }

    static bool Arithmetic(EBinaryOperator aOperator, EPrimitiveType aResultType, const CValue& aLeft,
                           const CValue& aRight, CValue& aResult)
    {
        const EPrimitiveType leftType = aLeft.Type();
        const EPrimitiveType rightType = aRight.Type();
        if (aResultType == EPrimitiveType::Single)
        {
            if (!Program::IsNumericType(leftType) || !Program::IsNumericType(rightType))
            {
                return false;
            }
            aResult =
                CValue::Single(Calculate(aOperator, SingleOf(aLeft, leftType), SingleOf(aRight, rightType)));
            return true;
        }
        // An INTEGER widens to a LONG exactly; every other conversion to an integral type
        // can fail and belongs to the general path.
        const auto exact = [aResultType](EPrimitiveType aType)
        { return aType == aResultType || aType == EPrimitiveType::Integer; };
        if ((aResultType != EPrimitiveType::Integer && aResultType != EPrimitiveType::Long) ||
            !exact(leftType) || !exact(rightType))
        {
            return false;
        }
        // Exact in 64 bits for 32-bit operands.
        const std::int64_t result =
            Calculate<std::int64_t>(aOperator, aLeft.IntegralValue(), aRight.IntegralValue());
        if (aResultType == EPrimitiveType::Integer)
        {
            if (result < -32768 || result > 32767)
            {
                return false;
            }
            aResult = CValue::Integer(static_cast<std::int32_t>(result));
            return true;
        }
        if (result < INT32_MIN || result > INT32_MAX)
        {
            return false;
        }
        aResult = CValue::Long(static_cast<std::int32_t>(result));
        return true;
    }

    // Numbers compare in the wider type of the two; a comparison is -1 when it holds, else 0.
    static bool Compare(EBinaryOperator aOperator, const CValue& aLeft, const CValue& aRight, CValue& aResult)
    {
        const EPrimitiveType leftType = aLeft.Type();
        const EPrimitiveType rightType = aRight.Type();
        if (!Program::IsNumericType(leftType) || !Program::IsNumericType(rightType))
        {
            return false;
        }
        const bool holds = leftType == EPrimitiveType::Single || rightType == EPrimitiveType::Single
                               ? Holds(aOperator, SingleOf(aLeft, leftType), SingleOf(aRight, rightType))
                               : Holds(aOperator, aLeft.IntegralValue(), aRight.IntegralValue());
        aResult = CValue::Integer(holds ? -1 : 0);
        return true;
    }
};

} // namespace QBasic::Interpreter
