#pragma once

#include "qbasic/Program/Expressions/EUnitType.h"

#include <memory>

namespace QBasic::Program
{

class CBinaryOperatorUnit;
class CBuiltinFunctionUnit;
class CFunctionUnit;
class CUnaryOperatorUnit;
class CUserFunctionUnit;
class CValueUnit;
class CVariableUnit;

// One unit of a compiled expression. The kind is stored, not computed by a
// virtual call, because the compiler switches on it for every unit it lowers.
class CUnit
{
public:
    virtual ~CUnit() = default;
    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    EUnitType UnitType() const { return mUnitType; }

    // Checked down-casts: each requires the matching UnitType() (AsFunction
    // accepts a built-in or a user function).
    const CBinaryOperatorUnit& AsBinaryOperator() const;
    const CBuiltinFunctionUnit& AsBuiltinFunction() const;
    const CFunctionUnit& AsFunction() const;
    const CUnaryOperatorUnit& AsUnaryOperator() const;
    const CUserFunctionUnit& AsUserFunction() const;
    const CValueUnit& AsValue() const;
    const CVariableUnit& AsVariable() const;

protected:
    explicit CUnit(EUnitType aUnitType) : mUnitType(aUnitType) {}

private:
    EUnitType mUnitType;
};

using CUnitPtr = std::shared_ptr<const CUnit>;

} // namespace QBasic::Program
