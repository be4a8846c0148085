#pragma once

#include "qbasic/Interpreter/Instructions/CInstructionInterpreterBase.h"
#include "qbasic/Program/Instructions/CFileGetInstruction.h"

namespace QBasic::Interpreter
{

// GET #: reads the target variable's byte image from the file.
class CFileGetInterpreter final : public CInstructionInterpreterBase<Program::CFileGetInstruction>
{
public:
    bool Execute(IInterpreterState& aState, bool& aBlocking) override;

private:
    std::int32_t mFileNumber = 0;
    // Kept so that its capacity is reused.
    CByteString mData;
};

} // namespace QBasic::Interpreter
