#include "qbasic/Program/CValue.h"

namespace QBasic::Program
{

// The interpreter's operand stacks and variables are arrays of values: keep a
// value to its kind, its number and the larger of a string handle and a reference.
static_assert(sizeof(CValue) <= 8 + sizeof(CReference));

CValue CValue::String(CByteString aBytes)
{
    // The bytes are shared before the value takes its kind, so that a failed
    // allocation leaves nothing half-built.
    CSharedBytes bytes = aBytes.empty() ? nullptr : std::make_shared<const CByteString>(std::move(aBytes));
    CValue value;
    new (&value.mString) CSharedBytes(std::move(bytes));
    value.mType = EPrimitiveType::String;
    return value;
}

const CByteString& CValue::EmptyBytes()
{
    static const CByteString empty;
    return empty;
}

} // namespace QBasic::Program
