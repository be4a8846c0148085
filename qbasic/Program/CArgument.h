#pragma once

#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/CType.h"

namespace QBasic::Program
{

// One formal parameter of a SUB or FUNCTION.
class CArgument
{
public:
    // Requires a type.
    CArgument(CIdentifier aIdentifier, CTypePtr aType);

    const CIdentifier& Identifier() const { return mIdentifier; }
    const CTypePtr& Type() const { return mType; }
    // True when the types are equal; the parameter names take no part.
    bool Matches(const CArgument& aArgument) const { return mType->Equals(*aArgument.mType); }

private:
    CIdentifier mIdentifier;
    CTypePtr mType;
};

} // namespace QBasic::Program
