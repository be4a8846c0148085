#pragma once

#include "qbasic/Program/CType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QBasic::Program
{

// The declaration of one variable.
class CVariableInfo
{
public:
    // aInitialDimensions: for an Array type, the element count of each dimension
    // (declared upper bound + 1, each at least 1, one per dimension); empty for
    // every other type.
    CVariableInfo(CTypePtr aType, std::vector<std::int32_t> aInitialDimensions);

    const CTypePtr& Type() const { return mType; }
    const std::vector<std::int32_t>& InitialDimensions() const { return mInitialDimensions; }

private:
    CTypePtr mType;
    std::vector<std::int32_t> mInitialDimensions;
};

using CVariableInfoPtr = std::shared_ptr<const CVariableInfo>;

} // namespace QBasic::Program
