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
    // every other type. aLine and aPos (0-based) locate the declaring statement.
    CVariableInfo(CTypePtr aType, std::vector<std::int32_t> aInitialDimensions, std::int32_t aLine = -1,
                  std::int32_t aPos = -1);

    const CTypePtr& Type() const { return mType; }
    const std::vector<std::int32_t>& InitialDimensions() const { return mInitialDimensions; }
    // Where the variable was declared: its DIM, or the statement that used it first; -1
    // for a parameter. A run that cannot make room for an array reports it there.
    std::int32_t Line() const { return mLine; }
    std::int32_t Pos() const { return mPos; }

private:
    CTypePtr mType;
    std::vector<std::int32_t> mInitialDimensions;
    std::int32_t mLine;
    std::int32_t mPos;
};

using CVariableInfoPtr = std::shared_ptr<const CVariableInfo>;

} // namespace QBasic::Program
