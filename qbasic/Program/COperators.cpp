/*
 * Carries out the dialect's binary and unary operators and type conversions on CValue operands,
 * giving an empty optional and recording a message on failure. Binary dispatches by operator
 * family to Arithmetic, IntegralOperator, CompareEquality or CompareOrder, which turn each operand
 * into a number of the needed kind through IntegralOperand, SingleOperand and ConvertTo. Every
 * failure passes through Fail, so mError holds the message of the most recent one and is only
 * meaningful right after an empty result. Integral results are computed in 64 bits and then
 * range-checked by CheckInteger or CheckLong against CNumberRules.
 */
#include "qbasic/Program/COperators.h"

#include "qbasic/Program/CNumberRules.h"
#include "qbasic/Program/Limits.h"

namespace QBasic::Program
{

namespace
{

using Rules = CNumberRules;

// Truth values are INTEGERs: true is -1, with all bits set, and false is 0.
CValue Bool(bool aValue)
{
    return CValue::Integer(aValue ? -1 : 0);
}

} // namespace

std::optional<CValue> COperators::Fail(const char* aMessage)
{
    // Only the message is stored; nothing else in the object changes, so the same instance can go
    // on being used after a failure.
    mError = aMessage;
    return std::nullopt;
}

std::optional<CValue> COperators::CheckInteger(std::int64_t aValue)
{
    // aValue is a 64-bit result that may lie outside the range; for example, 32767 + 1 gives
    // 32768, which fails with the INTEGER overflow message.
    if (!Rules::FitsInteger(aValue))
    {
        return Fail(Rules::IntegerOverflow);
    }
    return CValue::Integer(static_cast<std::int32_t>(aValue));
}

std::optional<CValue> COperators::CheckLong(std::int64_t aValue)
{
    if (!Rules::FitsLong(aValue))
    {
        return Fail(Rules::LongOverflow);
    }
    return CValue::Long(static_cast<std::int32_t>(aValue));
}

std::optional<CValue> COperators::ConvertTo(EPrimitiveType aTargetType, const CValue& aValue)
{
    switch (aTargetType)
    {
    case EPrimitiveType::Integer:
        return ConvertToInteger(aValue);
    case EPrimitiveType::Long:
        return ConvertToLong(aValue);
    case EPrimitiveType::Single:
        return ConvertToSingle(aValue);
    case EPrimitiveType::String:
        return aValue;
    default:
        return Fail("Unable to convert value to specified type.");
    }
}

std::optional<CValue> COperators::ConvertToInteger(const CValue& aValue)
{
    switch (aValue.Type())
    {
    case EPrimitiveType::Integer:
        return aValue;
    case EPrimitiveType::Long:
        // A LONG converts only within the INTEGER range: 40000 fails, while -32768 converts.
        return CheckInteger(aValue.IntegralValue());
    case EPrimitiveType::Single:
    {
        // Halves are rounded away from zero before the range check, so 32767.5 rounds to 32768 and
        // fails, while 32767.4 gives 32767.
        const std::optional<std::int32_t> rounded = Rules::SingleToInteger(aValue.SingleValue());
        if (!rounded)
        {
            return Fail(Rules::IntegerOverflow);
        }
        return CValue::Integer(*rounded);
    }
    default:
        return Fail("Unable to convert value to integer.");
    }
}

std::optional<CValue> COperators::ConvertToLong(const CValue& aValue)
{
    switch (aValue.Type())
    {
    case EPrimitiveType::Integer:
        // Every INTEGER fits in a LONG, so this widening never fails.
        return CValue::Long(aValue.IntegralValue());
    case EPrimitiveType::Long:
        return aValue;
    case EPrimitiveType::Single:
    {
        const std::optional<std::int32_t> rounded = Rules::SingleToLong(aValue.SingleValue());
        if (!rounded)
        {
            return Fail(Rules::LongOverflow);
        }
        return CValue::Long(*rounded);
    }
    default:
        return Fail("Unable to convert value to long.");
    }
}

std::optional<CValue> COperators::ConvertToSingle(const CValue& aValue)
{
    switch (aValue.Type())
    {
    case EPrimitiveType::Integer:
    case EPrimitiveType::Long:
        // A float keeps 24 significant bits, so a LONG larger than 16777216 in magnitude may
        // round: 16777217 becomes 16777216.
        return CValue::Single(static_cast<float>(aValue.IntegralValue()));
    case EPrimitiveType::Single:
        return aValue;
    default:
        return Fail("Unable to convert value to single.");
    }
}

std::optional<CValue> COperators::Binary(const CValue& aOperand0, const CValue& aOperand1,
                                                 EBinaryOperator aOperator, EPrimitiveType aResultType)
{
    switch (aOperator)
    {
    case EBinaryOperator::Add:
    case EBinaryOperator::Subtract:
    case EBinaryOperator::Multiply:
    case EBinaryOperator::Divide:
    case EBinaryOperator::IntegerDivide:
        return Arithmetic(aOperand0, aOperand1, aOperator, aResultType);
    case EBinaryOperator::Concatenate:
        // Concatenation needs two strings; a number on either side fails and is not converted.
        if (aOperand0.Type() != EPrimitiveType::String || aOperand1.Type() != EPrimitiveType::String)
        {
            return Fail("Binary operator failed.");
        }
        // The combined length is checked before the new string is built, so an oversized result is
        // never allocated.
        if (!Limits::FitsString(aOperand0.StringValue().size() + aOperand1.StringValue().size()))
        {
            return Fail(Limits::OutOfStringSpace);
        }
        return CValue::String(aOperand0.StringValue() + aOperand1.StringValue());
    case EBinaryOperator::Modulo:
    case EBinaryOperator::And:
    case EBinaryOperator::Or:
    case EBinaryOperator::Xor:
        return IntegralOperator(aOperand0, aOperand1, aOperator, aResultType);
    case EBinaryOperator::Equal:
        return CompareEquality(aOperand0, aOperand1, true);
    case EBinaryOperator::NotEqual:
        return CompareEquality(aOperand0, aOperand1, false);
    case EBinaryOperator::Less:
    case EBinaryOperator::LessOrEqual:
    case EBinaryOperator::Greater:
    case EBinaryOperator::GreaterOrEqual:
        return CompareOrder(aOperand0, aOperand1, aOperator);
    // Power is not handled here and falls through to the generic failure below.
    case EBinaryOperator::Power:
        break;
    }
    return Fail("Binary operator failed.");
}

bool COperators::IntegralOperand(EPrimitiveType aType, const CValue& aValue, std::int64_t& aNumber)
{
    // An operand of the same kind is read directly. Otherwise a failed conversion sets mError, and
    // aNumber keeps its previous value.
    if (aValue.Type() == aType)
    {
        aNumber = aValue.IntegralValue();
        return true;
    }
    const std::optional<CValue> converted = ConvertTo(aType, aValue);
    if (converted)
    {
        aNumber = converted->IntegralValue();
    }
    return converted.has_value();
}

bool COperators::SingleOperand(const CValue& aValue, float& aNumber)
{
    if (aValue.Type() == EPrimitiveType::Single)
    {
        aNumber = aValue.SingleValue();
        return true;
    }
    // INTEGER and LONG convert to SINGLE; any other kind fails and records the single-conversion
    // message.
    const std::optional<CValue> converted = ConvertToSingle(aValue);
    if (converted)
    {
        aNumber = converted->SingleValue();
    }
    return converted.has_value();
}

std::optional<CValue> COperators::Arithmetic(const CValue& aOperand0, const CValue& aOperand1,
                                             EBinaryOperator aOperator, EPrimitiveType aResultType)
{
    // Both operands are always converted, so when both fail the right operand's message
    // stands.
    if (IsIntegralType(aResultType))
    {
        // Exact in 64 bits for every pair of 32-bit operands, so the range check sees the
        // true result.
        std::int64_t a = 0;
        std::int64_t b = 0;
        const bool haveLeft = IntegralOperand(aResultType, aOperand0, a);
        if (!IntegralOperand(aResultType, aOperand1, b) || !haveLeft)
        {
            return std::nullopt;
        }
        std::int64_t result = 0;
        switch (aOperator)
        {
        case EBinaryOperator::Add:
            result = a + b;
            break;
        case EBinaryOperator::Subtract:
            result = a - b;
            break;
        case EBinaryOperator::Multiply:
            // For an INTEGER result, 200 * 200 gives 40000 here, which CheckInteger then rejects.
            result = a * b;
            break;
        // Covers Divide and IntegerDivide alike. C++ division truncates toward zero, so 7 / 2 is 3
        // and -7 / 2 is -3.
        default:
            if (b == 0)
            {
                return Fail(Rules::DivisionByZero);
            }
            // The one quotient that leaves its type is the most negative value divided by -1:
            // INTEGER -32768 / -1 gives 32768, which is rejected below as an overflow.
            result = a / b;
            break;
        }
        // The result kind picks the range: -32768..32767 for INTEGER, the 32-bit range for LONG.
        return aResultType == EPrimitiveType::Integer ? CheckInteger(result) : CheckLong(result);
    }
    if (aResultType == EPrimitiveType::Single)
    {
        float a = 0.0f;
        float b = 0.0f;
        const bool haveLeft = SingleOperand(aOperand0, a);
        if (!SingleOperand(aOperand1, b) || !haveLeft)
        {
            return std::nullopt;
        }
        switch (aOperator)
        {
        case EBinaryOperator::Add:
            return CValue::Single(a + b);
        case EBinaryOperator::Subtract:
            return CValue::Single(a - b);
        case EBinaryOperator::Multiply:
            return CValue::Single(a * b);
        default:
            // Comparing with 0.0f also catches -0.0, so a zero divisor never yields an infinity
            // here.
            if (b == 0.0f)
            {
                return Fail(Rules::DivisionByZero);
            }
            return CValue::Single(a / b);
        }
    }
    // No arithmetic in this type; the conversions still report what they cannot do.
    const bool haveLeft = ConvertTo(aResultType, aOperand0).has_value();
    if (!ConvertTo(aResultType, aOperand1) || !haveLeft)
    {
        return std::nullopt;
    }
    switch (aOperator)
    {
    case EBinaryOperator::Add:
        return Fail("Unable to convert add result to specified type.");
    case EBinaryOperator::Multiply:
        return Fail("Unable to convert multiply result to specified type.");
    case EBinaryOperator::Subtract:
        return Fail("Binary operator failed.");
    default:
        return Fail("Unable to convert divide result to specified type.");
    }
}

std::optional<CValue> COperators::IntegralOperator(const CValue& aOperand0, const CValue& aOperand1,
                                                   EBinaryOperator aOperator, EPrimitiveType aResultType)
{
    // Operands must already be INTEGER or LONG; a SINGLE is refused here and not rounded.
    if (!IsIntegralType(aOperand0.Type()) || !IsIntegralType(aOperand1.Type()) || !IsIntegralType(aResultType))
    {
        return Fail("Binary operator failed.");
    }
    std::int64_t a = 0;
    std::int64_t b = 0;
    // Operands convert to the result kind, so a LONG operand outside the INTEGER range fails when
    // the result is INTEGER.
    const bool haveLeft = IntegralOperand(aResultType, aOperand0, a);
    if (!IntegralOperand(aResultType, aOperand1, b) || !haveLeft)
    {
        return std::nullopt;
    }
    std::int64_t result = 0;
    switch (aOperator)
    {
    // For example, -7 MOD 2 gives -1 and 7 MOD -2 gives 1.
    case EBinaryOperator::Modulo:
        if (b == 0)
        {
            return Fail(Rules::DivisionByZero);
        }
        // Truncating division: the remainder takes the sign of the left operand.
        result = a % b;
        break;
    case EBinaryOperator::And:
        // Works bitwise on the 64-bit two's complement values; for operands already in range the
        // result is in range too, e.g. -1 AND 5 gives 5.
        result = a & b;
        break;
    case EBinaryOperator::Or:
        result = a | b;
        break;
    default:
        // The remaining operator is Xor, because Binary sends only Modulo, And, Or and Xor here.
        result = a ^ b;
        break;
    }
    return aResultType == EPrimitiveType::Integer ? CheckInteger(result) : CheckLong(result);
}

bool COperators::CompareNumbers(const CValue& aOperand0, const CValue& aOperand1, EPrimitiveType aType,
                                double& aLeft, double& aRight)
{
    // Doubles hold every INTEGER, LONG and SINGLE exactly.
    if (aType == EPrimitiveType::Single)
    {
        float a = 0.0f;
        float b = 0.0f;
        const bool haveLeft = SingleOperand(aOperand0, a);
        if (!SingleOperand(aOperand1, b) || !haveLeft)
        {
            return false;
        }
        aLeft = a;
        aRight = b;
        return true;
    }
    std::int64_t a = 0;
    std::int64_t b = 0;
    // Both operands are converted into aType, so an operand outside aType's range makes the
    // comparison fail.
    const bool haveLeft = IntegralOperand(aType, aOperand0, a);
    if (!IntegralOperand(aType, aOperand1, b) || !haveLeft)
    {
        return false;
    }
    aLeft = static_cast<double>(a);
    aRight = static_cast<double>(b);
    return true;
}

std::optional<CValue> COperators::CompareEquality(const CValue& aOperand0, const CValue& aOperand1,
                                                  bool aEqual)
{
    const EPrimitiveType type0 = aOperand0.Type();
    const EPrimitiveType type1 = aOperand1.Type();
    if (type0 == EPrimitiveType::String && type1 == EPrimitiveType::String)
    {
        // Strings compare byte for byte, so case matters: "a" = "A" is false.
        return Bool((aOperand0.StringValue() == aOperand1.StringValue()) == aEqual);
    }
    // A string on the left with a number on the right fails here with the comparison message.
    if (!IsNumericType(type0))
    {
        return Fail(aEqual ? "Unable to compare the specified operand type."
                           : "Unable to compare (<>) the specified operand type.");
    }
    // A number on the left converts the right operand to its own kind, so a string on the
    // right reports the failed conversion.
    const EPrimitiveType type = IsNumericType(type1) ? WiderNumericType(type0, type1) : type0;
    double left = 0.0;
    double right = 0.0;
    if (!CompareNumbers(aOperand0, aOperand1, type, left, right))
    {
        return std::nullopt;
    }
    // NaN is unequal to everything, itself included, so NaN = NaN gives 0 and NaN <> NaN gives -1.
    return Bool((left == right) == aEqual);
}

std::optional<CValue> COperators::CompareOrder(const CValue& aOperand0, const CValue& aOperand1,
                                               EBinaryOperator aOperator)
{
    // Ordering accepts only numbers; a string operand on either side fails with the generic
    // message.
    if (!IsNumericType(aOperand0.Type()) || !IsNumericType(aOperand1.Type()))
    {
        return Fail("Binary operator failed.");
    }
    double left = 0.0;
    double right = 0.0;
    if (!CompareNumbers(aOperand0, aOperand1, WiderNumericType(aOperand0.Type(), aOperand1.Type()), left, right))
    {
        return std::nullopt;
    }
    // Every ordering with a NaN is false.
    switch (aOperator)
    {
    case EBinaryOperator::Less:
        return Bool(left < right);
    case EBinaryOperator::LessOrEqual:
        return Bool(left <= right);
    case EBinaryOperator::Greater:
        return Bool(left > right);
    default:
        return Bool(left >= right);
    }
}

std::optional<CValue> COperators::Unary(EUnaryOperator aOperator, const CValue& aOperand)
{
    const EPrimitiveType type = aOperand.Type();
    // Every operator other than Negate is handled as a bitwise complement and needs an INTEGER or
    // LONG operand.
    if (aOperator == EUnaryOperator::Negate)
    {
        switch (type)
        {
        case EPrimitiveType::Integer:
            // The value is negated in 64 bits, so -(-32768) yields 32768, which the check rejects
            // as an INTEGER overflow.
            return CheckInteger(-static_cast<std::int64_t>(aOperand.IntegralValue()));
        case EPrimitiveType::Long:
            // Two's complement negation: the most negative LONG stays itself.
            return CValue::Long(
                static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(aOperand.IntegralValue())));
        case EPrimitiveType::Single:
            // Float negation only flips the sign and cannot overflow.
            return CValue::Single(-aOperand.SingleValue());
        default:
            break;
        }
    }
    else if (IsIntegralType(type))
    {
        // The complement of a 16-bit value stays within 16 bits: ~x is -x - 1.
        return CValue::Integral(type, ~aOperand.IntegralValue());
    }
    // Reached by Negate on a STRING and by any other operator on a non-integral operand, such as
    // the complement of a SINGLE.
    return Fail("Unary operator failed.");
}

} // namespace QBasic::Program
