/*
 * Keeps a procedure's variables in slot order. Add appends an entry and records identifier to slot
 * in the map, so each slot is simply the entry's index. Find answers from the map alone. The three
 * slot accessors all go through Entry's bounds check.
 */
#include "qbasic/Program/CVariableTable.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

std::int32_t CVariableTable::Add(CIdentifier aIdentifier, CVariableInfoPtr aInfo)
{
    Util::Require(aInfo != nullptr, "a declared variable has its declaration");
    const auto slot = static_cast<std::int32_t>(mEntries.size());
    // The map insert runs before push_back so that a duplicate identifier is rejected before the
    // vector grows, which keeps the vector and the map the same size.
    const bool inserted = mSlots.emplace(aIdentifier, slot).second;
    Util::Require(inserted, "a variable is declared once");
    mEntries.push_back({std::move(aIdentifier), std::move(aInfo)});
    return slot;
}

std::int32_t CVariableTable::Find(const CIdentifier& aIdentifier) const
{
    const auto found = mSlots.find(aIdentifier);
    return found == mSlots.end() ? -1 : found->second;
}

const CIdentifier& CVariableTable::Identifier(std::int32_t aSlot) const
{
    return Entry(aSlot).mIdentifier;
}

const CVariableInfo& CVariableTable::Info(std::int32_t aSlot) const
{
    return *Entry(aSlot).mInfo;
}

const CVariableInfoPtr& CVariableTable::InfoPtr(std::int32_t aSlot) const
{
    return Entry(aSlot).mInfo;
}

const CVariableTable::SEntry& CVariableTable::Entry(std::int32_t aSlot) const
{
    Util::Require(aSlot >= 0 && aSlot < Size(), "a declared slot");
    return mEntries[static_cast<std::size_t>(aSlot)];
}

} // namespace QBasic::Program
