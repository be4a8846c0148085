/*
 * Validates a variable unit as it is built. Readers of Name(), Type() and TargetType() can
 * therefore dereference without further checks.
 */
#include "qbasic/Program/Expressions/CVariableUnit.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

CVariableUnit::CVariableUnit(CNamePtr aName, CTypePtr aType, CTypePtr aTargetType,
                             std::vector<std::shared_ptr<const CExpression>> aSubscripts,
                             std::int32_t aRecordOffset, bool aArrayReference, bool aReference)
    : CUnit(EUnitType::Variable), mName(std::move(aName)), mType(std::move(aType)),
      mTargetType(std::move(aTargetType)), mSubscripts(std::move(aSubscripts)), mRecordOffset(aRecordOffset),
      mArrayReference(aArrayReference), mReference(aReference)
{
    Util::Require(mName != nullptr && mType != nullptr && mTargetType != nullptr,
                  "a variable unit has its name and types");
    Util::Require(mSubscripts.size() <= static_cast<std::size_t>(CType::MaxDimensions),
                  "at most CType::MaxDimensions subscripts");
    for (const auto& subscript : mSubscripts)
    {
        Util::Require(subscript != nullptr, "subscript expressions are present");
    }
    Util::Require(aRecordOffset >= 0, "a record offset is not negative");
    Util::Require(!(aArrayReference && aReference), "a unit is not both an array reference and a reference");
    // A whole-array reference designates the array itself, so it has neither subscripts nor a
    // field offset. A reference unit, by contrast, may have both, as for A(3).X used as an
    // assignment target.
    Util::Require(!aArrayReference || (mSubscripts.empty() && aRecordOffset == 0),
                  "a whole-array reference has no subscripts and no record offset");
}

} // namespace QBasic::Program
