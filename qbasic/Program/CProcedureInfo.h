#pragma once

#include "qbasic/Program/CArgument.h"
#include "qbasic/Program/CType.h"

#include <memory>
#include <vector>

namespace QBasic::Program
{

// The signature of a SUB or FUNCTION as declared by DECLARE.
class CProcedureInfo
{
public:
    // A SUB.
    explicit CProcedureInfo(std::vector<CArgument> aArguments);
    // A FUNCTION; requires a return type.
    CProcedureInfo(CTypePtr aReturnType, std::vector<CArgument> aArguments);

    // Null for a SUB.
    const CTypePtr& ReturnType() const { return mReturnType; }
    const std::vector<CArgument>& Arguments() const { return mArguments; }
    // True when aArguments has as many entries as the declaration and each
    // declared argument Matches the one at the same position.
    bool ArgumentsMatch(const std::vector<CArgument>& aArguments) const;

private:
    CTypePtr mReturnType;
    std::vector<CArgument> mArguments;
};

using CProcedureInfoPtr = std::shared_ptr<const CProcedureInfo>;

} // namespace QBasic::Program
