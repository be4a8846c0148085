/*
 * Implements the checked down-casts of a unit. Each cast compares the stored kind with the
 * expected one, requires a match, and then static_casts to the derived class. Callers that switch
 * on UnitType() reach the concrete unit this way, with no virtual dispatch.
 */
#include "qbasic/Program/Expressions/CUnit.h"

#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CBuiltinFunctionUnit.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CUserFunctionUnit.h"
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

const CBinaryOperatorUnit& CUnit::AsBinaryOperator() const
{
    Util::Require(mUnitType == EUnitType::BinaryOperator, "AsBinaryOperator of a binary operator unit");
    // This static_cast is sound only because every derived constructor passes its own EUnitType to
    // CUnit, which ties the stored kind to the actual class.
    return static_cast<const CBinaryOperatorUnit&>(*this);
}

const CBuiltinFunctionUnit& CUnit::AsBuiltinFunction() const
{
    Util::Require(mUnitType == EUnitType::BuiltinFunction, "AsBuiltinFunction of a built-in function unit");
    return static_cast<const CBuiltinFunctionUnit&>(*this);
}

const CFunctionUnit& CUnit::AsFunction() const
{
    // Both function kinds derive from CFunctionUnit, so either can be viewed through it to reach
    // Arguments(). The kind-specific fields still need AsBuiltinFunction or AsUserFunction.
    Util::Require(mUnitType == EUnitType::BuiltinFunction || mUnitType == EUnitType::UserFunction,
                  "AsFunction of a function unit");
    return static_cast<const CFunctionUnit&>(*this);
}

const CUnaryOperatorUnit& CUnit::AsUnaryOperator() const
{
    Util::Require(mUnitType == EUnitType::UnaryOperator, "AsUnaryOperator of a unary operator unit");
    return static_cast<const CUnaryOperatorUnit&>(*this);
}

const CUserFunctionUnit& CUnit::AsUserFunction() const
{
    Util::Require(mUnitType == EUnitType::UserFunction, "AsUserFunction of a user function unit");
    return static_cast<const CUserFunctionUnit&>(*this);
}

const CValueUnit& CUnit::AsValue() const
{
    // CExpression::Value tests UnitType before calling this cast, so that call never fails the
    // check.
    Util::Require(mUnitType == EUnitType::Value, "AsValue of a value unit");
    return static_cast<const CValueUnit&>(*this);
}

const CVariableUnit& CUnit::AsVariable() const
{
    Util::Require(mUnitType == EUnitType::Variable, "AsVariable of a variable unit");
    return static_cast<const CVariableUnit&>(*this);
}

} // namespace QBasic::Program
