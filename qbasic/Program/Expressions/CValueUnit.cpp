/*
 * Rejects a null CValue, so every constant unit carries an actual value.
 */
#include "qbasic/Program/Expressions/CValueUnit.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

CValueUnit::CValueUnit(CValue aValue) : CUnit(EUnitType::Value), mValue(std::move(aValue))
{
    Util::Require(!mValue.IsNull(), "a constant has a value");
}

} // namespace QBasic::Program
