#pragma once

#include "qbasic/Interpreter/CVariable.h"
#include "qbasic/Program/CVariableTable.h"
#include "util/Contracts.h"

#include <cstdint>
#include <vector>

namespace QBasic::Interpreter
{

// The variables of one frame, or the program's shared variables: one CVariable per entry
// of the declaring table, kept in slot order. The parser compiles each name's slot into
// it, so the interpreter reaches a variable by index; the identifier lookup is there for
// the host (variable dumps, tests) and costs one hash.
class CVariableCollection final
{
public:
    // The table is the procedure's (or program's) and outlives the collection; so does the
    // budget the arrays take their slots from (see CVariable).
    explicit CVariableCollection(const Program::CVariableTable& aTable, CArrayBudget* aBudget = nullptr);

    // Every variable from aFirstSlot on back to its initial values, reusing the storage (see
    // CVariable::Reset).
    void Reset(std::int32_t aFirstSlot = 0);

    const Program::CVariableTable& Table() const { return *mTable; }
    // Kept apart from the vector, whose size would be worked out by a division by the size of
    // a CVariable on every variable access.
    std::int32_t Size() const { return mSize; }

    // Inline: every variable access of the interpreter goes through them.
    CVariable& Variable(std::int32_t aSlot)
    {
        Util::Require(aSlot >= 0 && aSlot < Size(), "a declared variable's slot");
        return mVariables[static_cast<std::size_t>(aSlot)];
    }
    const CVariable& Variable(std::int32_t aSlot) const
    {
        Util::Require(aSlot >= 0 && aSlot < Size(), "a declared variable's slot");
        return mVariables[static_cast<std::size_t>(aSlot)];
    }
    // For flat code, whose operations carry slots the compiler took from this collection's
    // table: unchecked, as locals are read and written through it on every step.
    CVariable& Compiled(std::int32_t aSlot) { return mVariables[static_cast<std::size_t>(aSlot)]; }
    // Requires a declared identifier.
    CVariable& Variable(const Program::CIdentifier& aIdentifier);

private:
    const Program::CVariableTable* mTable;
    std::vector<CVariable> mVariables;
    std::int32_t mSize;
};

} // namespace QBasic::Interpreter
