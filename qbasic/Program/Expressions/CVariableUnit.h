#pragma once

#include "qbasic/Program/CName.h"
#include "qbasic/Program/CType.h"
#include "qbasic/Program/Expressions/CUnit.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QBasic::Program
{

class CExpression;

// A variable, an array element or a record field: read for its value, or
// designated as storage (Reference: assignment targets and by-reference
// arguments), or a whole array passed to an array parameter (ArrayReference).
class CVariableUnit final : public CUnit
{
public:
    // aType is the variable's declared type; aTargetType the type of what the unit
    // designates (the element type of an array, the field type of a record field,
    // otherwise aType). One subscript expression per array dimension, at most
    // CType::MaxDimensions; aRecordOffset is the record leaf index (0 when none).
    // A unit is not both an array reference and a reference.
    CVariableUnit(CNamePtr aName, CTypePtr aType, CTypePtr aTargetType,
                  std::vector<std::shared_ptr<const CExpression>> aSubscripts, std::int32_t aRecordOffset,
                  bool aArrayReference, bool aReference);

    const CName& Name() const { return *mName; }
    const CNamePtr& NamePtr() const { return mName; }
    const CType& Type() const { return *mType; }
    const CTypePtr& TypePtr() const { return mType; }
    const CType& TargetType() const { return *mTargetType; }
    const CTypePtr& TargetTypePtr() const { return mTargetType; }
    const std::vector<std::shared_ptr<const CExpression>>& Subscripts() const { return mSubscripts; }
    std::int32_t RecordOffset() const { return mRecordOffset; }
    bool IsArrayReference() const { return mArrayReference; }
    bool IsReference() const { return mReference; }

private:
    CNamePtr mName;
    CTypePtr mType;
    CTypePtr mTargetType;
    std::vector<std::shared_ptr<const CExpression>> mSubscripts;
    std::int32_t mRecordOffset;
    bool mArrayReference;
    bool mReference;
};

} // namespace QBasic::Program
