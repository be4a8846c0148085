#pragma once

#include "qbasic/Program/CIdentifier.h"

#include <cstdint>
#include <memory>

namespace QBasic::Program
{

// A resolved variable name as compiled into expressions and instructions.
//
// Besides the identifier and whether it names a shared variable, a name carries
// the variable's slot: its index in the variable table that holds it (the
// program's shared table when Shared(), else the local table of the procedure
// the name was compiled in; see CVariableTable). The interpreter keeps each
// frame's variables in slot order, so reaching a variable is an index, never a
// hash lookup.
class CName
{
public:
    // Requires aSlot >= 0.
    CName(CIdentifier aIdentifier, bool aShared, std::int32_t aSlot);
    // A FUNCTION's own name as an assignment target inside its body: it stands for the
    // result, not for a variable, so its slot carries no meaning.
    static std::shared_ptr<const CName> FunctionResult(CIdentifier aFunctionName);

    const CIdentifier& Identifier() const { return mIdentifier; }
    bool Shared() const { return mShared; }
    std::int32_t Slot() const { return mSlot; }
    // Marked when the name is compiled, so that the interpreter tells a result from a
    // variable without comparing identifiers on every assignment.
    bool IsFunctionResult() const { return mFunctionResult; }

private:
    CIdentifier mIdentifier;
    bool mShared;
    std::int32_t mSlot;
    bool mFunctionResult = false;
};

using CNamePtr = std::shared_ptr<const CName>;

} // namespace QBasic::Program
