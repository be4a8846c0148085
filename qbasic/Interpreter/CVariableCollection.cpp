/*
 * Builds one CVariable per table entry in slot order, all sharing one array budget, and resets
 * them or finds them by slot or identifier.
 */
#include "qbasic/Interpreter/CVariableCollection.h"

namespace QBasic::Interpreter
{

CVariableCollection::CVariableCollection(const Program::CVariableTable& aTable, CArrayBudget* aBudget)
    : mTable(&aTable), mSize(aTable.Size())
{
    mVariables.reserve(static_cast<std::size_t>(aTable.Size()));
    for (std::int32_t slot = 0; slot < aTable.Size(); ++slot)
    {
        mVariables.emplace_back(aTable.Info(slot), aBudget);
    }
}

void CVariableCollection::Reset(std::int32_t aFirstSlot)
{
    // A first slot equal to Size() is allowed and resets nothing.
    Util::Require(aFirstSlot >= 0 && aFirstSlot <= Size(), "a first slot of the collection");
    for (auto variable = mVariables.begin() + aFirstSlot; variable != mVariables.end(); ++variable)
    {
        variable->Reset();
    }
}

CVariable& CVariableCollection::Variable(const Program::CIdentifier& aIdentifier)
{
    // The slot that Find returns still passes the checked Variable(slot).
    return Variable(mTable->Find(aIdentifier));
}

} // namespace QBasic::Interpreter
