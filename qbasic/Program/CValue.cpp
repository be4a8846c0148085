#include "qbasic/Program/CValue.h"

#include <algorithm>
#include <array>
#include <memory>

namespace QBasic::Program
{

// The interpreter's operand stacks and variables are arrays of values: keep a
// value to its kind, its number and the larger of a string handle and a reference,
// and the padding its alignment asks for (on 32-bit machines, after a reference).
constexpr std::size_t ValueAlignment = alignof(CValue);
constexpr std::size_t ValueContents = 8 + std::max(sizeof(std::shared_ptr<const CByteString>), sizeof(CReference));
static_assert(sizeof(CValue) <= (ValueContents + ValueAlignment - 1) / ValueAlignment * ValueAlignment);

CValue CValue::String(CByteString aBytes)
{
    // The bytes are shared before the value takes its kind, so that a failed
    // allocation leaves nothing half-built. They are made mutable (and handed out as const)
    // so that Append may extend them while no other value shares them.
    CSharedBytes bytes = aBytes.empty() ? nullptr : std::make_shared<CByteString>(std::move(aBytes));
    CValue value;
    new (&value.mString) CSharedBytes(std::move(bytes));
    value.mHead = Head(EPrimitiveType::String, 0);
    return value;
}

CValue& CValue::AssignPayload(const CValue& aOther)
{
    if (this != &aOther)
    {
        DestroyPayload();
        CopyPayload(aOther);
    }
    return *this;
}

void CValue::ReleasePayload() noexcept
{
    DestroyPayload();
}

void CValue::Append(const CByteString& aTail)
{
    Util::Require(HoldsString(), "Append to a String");
    if (aTail.empty())
    {
        return;
    }
    if (mString && mString.use_count() == 1)
    {
        // Bytes are made as a mutable string (see String) and this value alone sees them.
        const_cast<CByteString&>(*mString) += aTail;
        return;
    }
    *this = String(StringValue() + aTail);
}

const CValue& CValue::OneByte(std::uint8_t aCode)
{
    static const std::array<CValue, 256> bytes = []
    {
        std::array<CValue, 256> values;
        for (std::size_t code = 0; code < values.size(); ++code)
        {
            values[code] = String(CByteString(1, static_cast<char>(code)));
        }
        return values;
    }();
    return bytes[aCode];
}

const CByteString& CValue::EmptyBytes()
{
    static const CByteString empty;
    return empty;
}

} // namespace QBasic::Program
