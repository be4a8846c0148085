/*
 * Collects the main procedure, the named SUBs and FUNCTIONs, and the shared-variable table. Named
 * procedures are keyed by identifier in mProcedures and get a dense index in mIndexes, and
 * mIndexed maps each index back to its procedure. DeclareProcedure can hand out an index before
 * AddProcedure supplies the body.
 */
#include "qbasic/Program/CProgram.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

// Starts with an empty shared table, so the pointer is never null before SetSharedVariables is
// called.
CProgram::CProgram() : mSharedVariables(std::make_shared<const CVariableTable>())
{
}

const CProcedure& CProgram::MainProcedure() const
{
    Util::Require(mMainProcedure != nullptr, "the main procedure has been added");
    return *mMainProcedure;
}

const CProcedure* CProgram::FindProcedure(const CIdentifier& aName) const
{
    const auto found = mProcedures.find(aName);
    return found == mProcedures.end() ? nullptr : found->second.get();
}

std::int32_t CProgram::ProcedureIndex(const CIdentifier& aName) const
{
    const auto found = mIndexes.find(aName);
    return found == mIndexes.end() ? -1 : found->second;
}

const CProcedure* CProgram::Procedure(std::int32_t aIndex) const
{
    Util::Require(aIndex >= 0 && aIndex < ProcedureCount(), "a procedure index");
    // The result is null for a procedure that has been declared but not yet added.
    return mIndexed[static_cast<std::size_t>(aIndex)];
}

std::int32_t CProgram::DeclareProcedure(const CIdentifier& aName)
{
    // The next index is the current count, so indexes run 0, 1, 2 in order of declaration;
    // try_emplace leaves an existing entry alone and reports that it did.
    const auto [entry, added] = mIndexes.try_emplace(aName, ProcedureCount());
    Util::Require(added, "a procedure is declared once");
    // This placeholder keeps mIndexed as long as mIndexes until AddProcedure fills it in.
    mIndexed.push_back(nullptr);
    return entry->second;
}

void CProgram::AddProcedure(std::optional<CIdentifier> aName, CProcedureInfoPtr aInfo, CVariableTable aVariables,
                            std::vector<CIdentifier> aArgumentVariables, std::vector<CInstructionPtr> aInstructions,
                            std::int32_t aStackSize)
{
    if (!aName)
    {
        Util::Require(mMainProcedure == nullptr, "the main procedure is added once");
        mMainProcedure = std::make_shared<const CProcedure>(std::nullopt, std::move(aInfo), std::move(aVariables),
                                                            std::move(aArgumentVariables),
                                                            std::move(aInstructions), aStackSize);
        return;
    }
    Util::Require(!mProcedures.contains(*aName), "a procedure name is added once");
    // A name declared earlier keeps its index; otherwise the next index is taken now.
    std::int32_t index = ProcedureIndex(*aName);
    if (index < 0)
    {
        index = DeclareProcedure(*aName);
    }
    // The name is copied because aName is moved into the procedure in the same expression, and the
    // map key must not be the emptied one.
    CIdentifier name = *aName;
    const auto added = mProcedures.emplace(std::move(name), std::make_shared<const CProcedure>(
                                                                std::move(aName), std::move(aInfo), std::move(aVariables),
                                                                std::move(aArgumentVariables),
                                                                std::move(aInstructions), aStackSize));
    // The stored pointer stays valid because the map owns the procedure through its shared_ptr.
    mIndexed[static_cast<std::size_t>(index)] = added.first->second.get();
}

void CProgram::SetSharedVariables(CVariableTablePtr aSharedVariables)
{
    Util::Require(aSharedVariables != nullptr, "a shared-variable table is present");
    mSharedVariables = std::move(aSharedVariables);
}

} // namespace QBasic::Program
