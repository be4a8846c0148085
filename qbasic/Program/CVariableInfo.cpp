/*
 * Checks a variable declaration on construction: a type must be present, and initial dimensions
 * are given exactly when the type is an array, with one count per dimension and each count at
 * least one.
 */
#include "qbasic/Program/CVariableInfo.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

CVariableInfo::CVariableInfo(CTypePtr aType, std::vector<std::int32_t> aInitialDimensions, std::int32_t aLine,
                             std::int32_t aPos)
    : mType(std::move(aType)), mInitialDimensions(std::move(aInitialDimensions)), mLine(aLine), mPos(aPos)
{
    Util::Require(mType != nullptr, "a variable has a type");
    Util::Require((mType->Type() == EType::Array) == !mInitialDimensions.empty(),
                  "an array variable, and only an array, has initial dimensions");
    if (!mInitialDimensions.empty())
    {
        // Reached only for an array type, so NumDimensions passes its own kind requirement.
        Util::Require(static_cast<std::int32_t>(mInitialDimensions.size()) == mType->NumDimensions(),
                      "one initial dimension per array dimension");
        for (const std::int32_t count : mInitialDimensions)
        {
            Util::Require(count >= 1, "every dimension has at least one element");
        }
    }
}

} // namespace QBasic::Program
