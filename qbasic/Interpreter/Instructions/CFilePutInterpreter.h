#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CFilePutInstruction.h"

namespace QBasic::Interpreter
{

// PUT #: writes the source variable's byte image to the file.
class CFilePutInterpreter final : public CInstructionInterpreterBase<Program::CFilePutInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    std::int32_t mFileNumber = 0;
    // Kept so that its capacity is reused.
    CByteString mData;
};

} // namespace QBasic::Interpreter
