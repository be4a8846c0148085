#pragma once

#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/CVariableInfo.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace QBasic::Program
{

// The variables of one procedure, or the program's shared variables, in the
// order they were declared. The position of a variable is its slot: the parser
// compiles it into every CName that designates the variable, and the interpreter
// keeps a frame's values in slot order. The table only grows, so a slot never
// changes once handed out. Lookup by identifier follows CIdentifier's equality
// (case-insensitive, suffix ignored).
class CVariableTable
{
public:
    // Declares a variable; requires that the identifier is not declared yet.
    // Returns its slot (the previous Size()).
    std::int32_t Add(CIdentifier aIdentifier, CVariableInfoPtr aInfo);
    // The slot of the identifier, or -1 when it is not declared.
    std::int32_t Find(const CIdentifier& aIdentifier) const;

    std::int32_t Size() const { return static_cast<std::int32_t>(mEntries.size()); }
    // The identifier as declared (name and suffix as written); requires a valid slot.
    const CIdentifier& Identifier(std::int32_t aSlot) const;
    const CVariableInfo& Info(std::int32_t aSlot) const;
    const CVariableInfoPtr& InfoPtr(std::int32_t aSlot) const;

private:
    struct SEntry
    {
        CIdentifier mIdentifier;
        CVariableInfoPtr mInfo;
    };

    const SEntry& Entry(std::int32_t aSlot) const;

    std::vector<SEntry> mEntries;                          // in slot order
    std::unordered_map<CIdentifier, std::int32_t> mSlots;  // identifier to slot
};

using CVariableTablePtr = std::shared_ptr<const CVariableTable>;

} // namespace QBasic::Program
