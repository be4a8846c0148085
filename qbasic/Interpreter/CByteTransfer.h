#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/Program/CReference.h"
#include "qbasic/System/IErrorSink.h"
#include "qbasic/System/IVariableBytes.h"

#include <cstdint>
#include <optional>

namespace QBasic::Interpreter
{

class CVariableAddressing;

// Variables as bytes: the byte view that BLOAD, GET, PUT, graphics PUT and a whole-record
// assignment read and write (see CBinaryLayout), and the variable DEF SEG selects for BLOAD.
class CByteTransfer final : public System::IVariableBytes
{
public:
    // Both outlive the transfer.
    CByteTransfer(CVariableAddressing& aVariables, System::IErrorSink& aErrors)
        : mVariables(aVariables), mErrors(aErrors)
    {
    }

    // Selects the variable DEF SEG designates; nullopt clears it.
    void SetDefSeg(std::optional<Program::CReference> aReference);
    // Writes bytes into the DEF SEG variable (BLOAD). False after an error.
    bool WriteDefSeg(CByteView aData);
    // Writes bytes into the designated variable's byte view (GET). False after an error.
    bool Write(CByteView aData, const Program::CReference& aReference);
    bool ReadData(const Program::CReference& aReference, std::int32_t aByteSize, CByteString& aData) override;
    // The bytes the designated variable occupies: the current length of a String, otherwise
    // its type's ByteSize; -1 after an error (a record that holds a STRING has no byte size).
    std::int32_t ValueSize(const Program::CReference& aTarget);

private:
    CVariableAddressing& mVariables;
    System::IErrorSink& mErrors;
    std::optional<Program::CReference> mDefSeg;
    // The call whose frame held the DEF SEG variable when it was selected (see
    // CStackFrame::mCall): a local of a call that has returned no longer counts, whatever
    // call has taken its frame's place on the stack since.
    std::uint64_t mDefSegCall = 0;
};

} // namespace QBasic::Interpreter
