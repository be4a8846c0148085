/*
 * Holds a SUB or FUNCTION signature and compares the declared argument list with another list,
 * position by position.
 */
#include "qbasic/Program/CProcedureInfo.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

CProcedureInfo::CProcedureInfo(std::vector<CArgument> aArguments) : mArguments(std::move(aArguments))
{
}

CProcedureInfo::CProcedureInfo(CTypePtr aReturnType, std::vector<CArgument> aArguments)
    : mReturnType(std::move(aReturnType)), mArguments(std::move(aArguments))
{
    Util::Require(mReturnType != nullptr, "a FUNCTION has a return type");
}

bool CProcedureInfo::ArgumentsMatch(const std::vector<CArgument>& aArguments) const
{
    // Checking the count first keeps index i valid in both vectors below.
    if (aArguments.size() != mArguments.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < mArguments.size(); ++i)
    {
        // The declared argument decides whether the two match, through its own Matches.
        if (!mArguments[i].Matches(aArguments[i]))
        {
            return false;
        }
    }
    return true;
}

} // namespace QBasic::Program
