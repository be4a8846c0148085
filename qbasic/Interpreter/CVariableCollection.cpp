#include "qbasic/Interpreter/CVariableCollection.h"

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

CVariable& CVariableCollection::Variable(const Program::CIdentifier& aIdentifier)
{
    return Variable(mTable->Find(aIdentifier));
}

} // namespace QBasic::Interpreter
