#include "qbasic/Interpreter/CVariableCollection.h"

#include "util/Contracts.h"

namespace QBasic::Interpreter
{

CVariableCollection::CVariableCollection(const Program::CVariableTable& aTable) : mTable(&aTable)
{
    mVariables.reserve(static_cast<std::size_t>(aTable.Size()));
    for (std::int32_t slot = 0; slot < aTable.Size(); ++slot)
    {
        mVariables.emplace_back(aTable.Info(slot));
    }
}

void CVariableCollection::Reset()
{
    for (CVariable& variable : mVariables)
    {
        variable.Reset();
    }
}

CVariable& CVariableCollection::Variable(std::int32_t aSlot)
{
    Util::Require(aSlot >= 0 && aSlot < Size(), "a declared variable's slot");
    return mVariables[static_cast<std::size_t>(aSlot)];
}

const CVariable& CVariableCollection::Variable(std::int32_t aSlot) const
{
    Util::Require(aSlot >= 0 && aSlot < Size(), "a declared variable's slot");
    return mVariables[static_cast<std::size_t>(aSlot)];
}

CVariable& CVariableCollection::Variable(const Program::CIdentifier& aIdentifier)
{
    return Variable(mTable->Find(aIdentifier));
}

} // namespace QBasic::Interpreter
