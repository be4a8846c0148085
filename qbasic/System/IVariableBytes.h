#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/Program/CReference.h"

#include <cstdint>

namespace QBasic::System
{

// A program variable's bytes as its binary layout stores them, for a device that reads data
// the program keeps in a variable (graphics PUT's image).
class IVariableBytes
{
public:
    virtual ~IVariableBytes() = default;

    // The first aByteSize bytes from the designated slot on, into aData (its capacity is
    // reused). False after reporting an error: the variable ends too soon.
    virtual bool ReadData(const Program::CReference& aReference, std::int32_t aByteSize, CByteString& aData) = 0;
};

} // namespace QBasic::System
