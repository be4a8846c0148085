#pragma once

#include "qbasic/Program/CValue.h"
#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/EBinaryOperator.h"
#include "qbasic/Program/Expressions/EUnaryOperator.h"

#include <cstdint>
#include <optional>

namespace QBasic::Program
{

// The dialect's operators and conversions over values, in their general form: any operand
// kinds, every error. The parser folds constants with them and the interpreter runs what its
// typed operations leave over, so a folded constant and a computed value cannot disagree.
//
// A failure gives an empty result and leaves its message in Error(). Both operands of an
// operator are always converted, so when both fail the right operand's message stands, as it
// does at run time.
class COperators final
{
public:
    // aOperand0 is the left operand; a result always has the type aResultType, the static
    // type the expression builder gave the operator.
    std::optional<CValue> Binary(const CValue& aOperand0, const CValue& aOperand1, EBinaryOperator aOperator,
                                 EPrimitiveType aResultType);
    std::optional<CValue> Unary(EUnaryOperator aOperator, const CValue& aOperand);
    std::optional<CValue> ConvertTo(EPrimitiveType aTargetType, const CValue& aValue);
    // The message of the last failure; valid for the whole run (a string literal).
    const char* Error() const { return mError; }

private:
    std::optional<CValue> Fail(const char* aMessage);
    std::optional<CValue> CheckInteger(std::int64_t aValue);
    std::optional<CValue> CheckLong(std::int64_t aValue);
    std::optional<CValue> ConvertToInteger(const CValue& aValue);
    std::optional<CValue> ConvertToLong(const CValue& aValue);
    std::optional<CValue> ConvertToSingle(const CValue& aValue);

    // An operand as a number of aType (INTEGER or LONG), or as a SINGLE, converted when its
    // kind differs; false after the conversion failed.
    bool IntegralOperand(EPrimitiveType aType, const CValue& aValue, std::int64_t& aNumber);
    bool SingleOperand(const CValue& aValue, float& aNumber);
    // Both operands as numbers of aType, for a comparison.
    bool CompareNumbers(const CValue& aOperand0, const CValue& aOperand1, EPrimitiveType aType, double& aLeft,
                        double& aRight);
    std::optional<CValue> Arithmetic(const CValue& aOperand0, const CValue& aOperand1, EBinaryOperator aOperator,
                                     EPrimitiveType aResultType);
    std::optional<CValue> IntegralOperator(const CValue& aOperand0, const CValue& aOperand1,
                                           EBinaryOperator aOperator, EPrimitiveType aResultType);
    std::optional<CValue> CompareEquality(const CValue& aOperand0, const CValue& aOperand1, bool aEqual);
    std::optional<CValue> CompareOrder(const CValue& aOperand0, const CValue& aOperand1, EBinaryOperator aOperator);

    const char* mError = "";
};

} // namespace QBasic::Program
