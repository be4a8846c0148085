#pragma once

#include "qbasic/Interpreter/CVariable.h"
#include "qbasic/System/IErrorSink.h"
#include "qbasic/System/IVariableBytes.h"

#include <string>
#include <vector>

namespace QBasic::System
{

// The interpreter as the devices see it: errors are recorded, and the byte view of a
// reference reads the one variable the test supplies (the reference's subscripts select the
// start slot).
class FakeInterpreterSide final : public IErrorSink, public IVariableBytes
{
public:
    void SetError(std::string_view aMessage) override { mErrors.emplace_back(aMessage); }
    bool ReadData(const Program::CReference& aReference, std::int32_t aByteSize, CByteString& aData) override
    {
        const std::optional<std::int32_t> start =
            mVariable->GetOffset(aReference.Subscripts(), aReference.RecordOffset());
        if (!start || !mVariable->ReadData(*start, aByteSize, aData))
        {
            SetError("Reading binary data from variable failed (buffer overflow).");
            return false;
        }
        return true;
    }

    std::vector<std::string> mErrors;
    // The variable that references designate.
    Interpreter::CVariable* mVariable = nullptr;
};

} // namespace QBasic::System
