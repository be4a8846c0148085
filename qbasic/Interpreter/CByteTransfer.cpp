/*
 * Routes byte transfers to and from variables. A function result goes through CBinaryLayout on its
 * single slot, and any other reference goes to the variable that FindDataStart finds, from the
 * start slot it returns. A failed transfer sets an error and returns false, but a failed lookup
 * returns false without a message of its own. DEF SEG keeps both the reference and the call that
 * owned its frame, so WriteDefSeg can refuse a local whose call has ended.
 */
#include "qbasic/Interpreter/CByteTransfer.h"

#include "qbasic/Interpreter/CBinaryLayout.h"
#include "qbasic/Interpreter/CVariableAddressing.h"

#include <span>

namespace QBasic::Interpreter
{

using Program::CReference;
using Program::CValue;

void CByteTransfer::SetDefSeg(std::optional<CReference> aReference)
{
    mDefSeg = aReference;
    // The call is captured now, when the reference is selected, so that a later WriteDefSeg can
    // ask Designates about that same call; it is 0 when cleared.
    mDefSegCall = aReference ? mVariables.CallOf(*aReference) : 0;
}

bool CByteTransfer::WriteDefSeg(CByteView aData)
{
    // Refused both when no DEF SEG is set and when the selected variable's call no longer holds
    // it.
    if (!mDefSeg || !mVariables.Designates(*mDefSeg, mDefSegCall))
    {
        mErrors.SetError("Attempting to write but Def Seg is not set.");
        return false;
    }
    return Write(aData, *mDefSeg);
}

bool CByteTransfer::Write(CByteView aData, const CReference& aReference)
{
    bool written = false;
    if (mVariables.IsFunctionResult(aReference.Name()))
    {
        // A function result is one slot, so a write fits only its width: at most 4 bytes for a
        // LONG, or exactly the string's length for a STRING.
        written = CBinaryLayout::Write(std::span(&mVariables.FunctionResultSlot(), 1), aData);
    }
    else
    {
        std::int32_t start = 0;
        CVariable* variable = mVariables.FindDataStart(aReference, start);
        if (variable == nullptr)
        {
            // No message is set here, unlike a transfer that fails below.
            return false;
        }
        written = variable->WriteData(start, aData);
    }
    if (!written)
    {
        mErrors.SetError("Writing binary data to variable failed (buffer overflow).");
        return false;
    }
    return true;
}

bool CByteTransfer::ReadData(const CReference& aReference, std::int32_t aByteSize, CByteString& aData)
{
    bool read = false;
    if (mVariables.IsFunctionResult(aReference.Name()))
    {
        read = CBinaryLayout::Read(std::span(&mVariables.FunctionResultSlot(), 1), aByteSize, aData);
    }
    else
    {
        std::int32_t start = 0;
        const CVariable* variable = mVariables.FindDataStart(aReference, start);
        if (variable == nullptr)
        {
            return false;
        }
        read = variable->ReadData(start, aByteSize, aData);
    }
    if (!read)
    {
        mErrors.SetError("Reading binary data from variable failed (buffer overflow).");
        return false;
    }
    return true;
}

std::int32_t CByteTransfer::ValueSize(const CReference& aTarget)
{
    const Program::CType& type = aTarget.Type();
    // A String's size is its current length, read from its slot; -1 when no slot is found, without
    // a message here.
    if (type.Type() == Program::EType::Primitive && type.PrimitiveType() == Program::EPrimitiveType::String)
    {
        const CValue* value = mVariables.FindSlot(aTarget);
        return value == nullptr ? -1 : static_cast<std::int32_t>(value->StringValue().size());
    }
    // A record holding a STRING has no fixed size, so it gets an error rather than a byte count.
    if (!type.HasByteSize())
    {
        mErrors.SetError("A record with a STRING field cannot be transferred as binary data.");
        return -1;
    }
    return type.ByteSize();
}

} // namespace QBasic::Interpreter
