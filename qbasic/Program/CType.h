#pragma once

#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/EType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QBasic::Program
{

class CType;
using CTypePtr = std::shared_ptr<const CType>;

// The type of a variable, field, argument or expression. Immutable and shared:
// build one with the factory functions and pass the CTypePtr around.
class CType
{
public:
    // Subscripts of a reference live in a fixed inline buffer so that taking a
    // reference never allocates; the parser refuses arrays with more dimensions.
    static constexpr std::int32_t MaxDimensions = 4;

    // The primitive types are shared singletons: asking for one never allocates.
    static CTypePtr Primitive(EPrimitiveType aPrimitiveType);
    // Requires 1 <= aNumDimensions <= MaxDimensions and a Primitive or Record element.
    static CTypePtr Array(std::int32_t aNumDimensions, CTypePtr aSubType);
    // aSubType is the element type of the designated array.
    static CTypePtr ArrayReference(CTypePtr aSubType);
    // aSize is the number of primitive leaves counted through nested records; it
    // must agree with aFieldTypes, which are Primitive or Record types.
    static CTypePtr Record(std::string aName, std::int32_t aSize, std::vector<CTypePtr> aFieldTypes);

    EType Type() const { return mType; }

    // Requires Type() == Primitive.
    EPrimitiveType PrimitiveType() const;
    // Require Type() == Record.
    const std::string& RecordName() const;
    std::int32_t RecordSize() const;
    const std::vector<CTypePtr>& RecordFieldTypes() const;
    // The Primitive type of leaf aOffset (nested records expanded depth first);
    // requires Type() == Record and 0 <= aOffset < RecordSize().
    const CTypePtr& GetRecordFieldType(std::int32_t aOffset) const;
    // Requires Type() == Array.
    std::int32_t NumDimensions() const;
    // Requires Type() == Array or ArrayReference.
    const CTypePtr& SubType() const;

    bool Equals(const CType& aType) const;

    // True for numeric primitives and records made only of numeric leaves: the
    // types that have a fixed size in the byte view (strings have none).
    bool HasByteSize() const { return mByteSize >= 0; }
    // Requires HasByteSize().
    std::int32_t ByteSize() const;

private:
    struct SPrivate; // a pass key: only the factories can construct

public:
    CType(const SPrivate&, EType aType, EPrimitiveType aPrimitiveType, std::int32_t aNumDimensions,
          CTypePtr aSubType, std::string aRecordName, std::int32_t aRecordSize,
          std::vector<CTypePtr> aRecordFieldTypes);

private:
    EType mType;
    EPrimitiveType mPrimitiveType;          // Primitive only
    std::int32_t mNumDimensions;            // Array only
    CTypePtr mSubType;                      // Array and ArrayReference only
    std::string mRecordName;                // Record only
    std::int32_t mRecordSize;               // Record only: number of primitive leaves
    std::vector<CTypePtr> mRecordFieldTypes; // Record only: the direct fields
    std::vector<CTypePtr> mRecordLeafTypes;  // Record only: the leaves, for O(1) lookup
    std::int32_t mByteSize;                 // -1 when the type has no byte size
};

} // namespace QBasic::Program
