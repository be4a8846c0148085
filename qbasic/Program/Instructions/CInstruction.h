#pragma once

#include "qbasic/Program/Instructions/IInstruction.h"

#include <cstdint>

namespace QBasic::Program
{

// The base of the instruction classes: the source position of the statement.
class CInstruction : public IInstruction
{
public:
    CInstruction(const CInstruction&) = delete;
    CInstruction& operator=(const CInstruction&) = delete;

    // Called once by the parser; positions are 0-based and not negative.
    void SetSourceInfo(std::int32_t aLine, std::int32_t aPos);
    std::int32_t Line() const override { return mLine; }
    std::int32_t Pos() const override { return mPos; }

protected:
    CInstruction() = default;

private:
    std::int32_t mLine = 0;
    std::int32_t mPos = 0;
    bool mSourceInfoSet = false;
};

} // namespace QBasic::Program
