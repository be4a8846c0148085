/*
 * Builds the immutable type objects and answers queries about them. Each factory checks its
 * arguments and constructs through the pass key, so every CType comes from a factory. The
 * constructor then derives what a record needs later: its primitive leaves, flattened depth first,
 * and its byte size. Accessors check the kind before returning a kind-specific field, and Equals
 * compares types structurally, matching records by name.
 */
#include "qbasic/Program/CType.h"

#include "util/Contracts.h"

#include <array>

namespace QBasic::Program
{

// An empty pass key: only CType's members can name it, so only the factories can call the public
// constructor that make_shared needs.
struct CType::SPrivate
{
};

CType::CType(const SPrivate&, EType aType, EPrimitiveType aPrimitiveType, std::int32_t aNumDimensions, CTypePtr aSubType,
             std::string aRecordName, std::int32_t aRecordSize, std::vector<CTypePtr> aRecordFieldTypes)
    : mType(aType), mPrimitiveType(aPrimitiveType), mNumDimensions(aNumDimensions),
      mSubType(std::move(aSubType)), mRecordName(std::move(aRecordName)), mRecordSize(aRecordSize),
      mRecordFieldTypes(std::move(aRecordFieldTypes)), mByteSize(-1)
{
    // Only numeric primitives get a byte size; a String primitive, arrays and array references
    // keep -1.
    if (mType == EType::Primitive)
    {
        if (IsNumericType(mPrimitiveType))
        {
            mByteSize = PrimitiveTypeByteSize(mPrimitiveType);
        }
    }
    else if (mType == EType::Record)
    {
        // Sums the field byte sizes; one field without a byte size (a string, or a record holding
        // one) makes the sum -1, and the byteSize >= 0 test keeps it there.
        std::int32_t byteSize = 0;
        for (const CTypePtr& field : mRecordFieldTypes)
        {
            Util::Require(field != nullptr, "record field types are present");
            if (field->mType == EType::Primitive)
            {
                mRecordLeafTypes.push_back(field);
            }
            else
            {
                Util::Require(field->mType == EType::Record, "a record field is a primitive or a record");
                // A nested record's leaves were already flattened by its own construction, so they
                // are spliced in: fields INTEGER and a record of SINGLE and LONG give leaves
                // INTEGER, SINGLE, LONG and need aSize 3.
                mRecordLeafTypes.insert(mRecordLeafTypes.end(), field->mRecordLeafTypes.begin(),
                                        field->mRecordLeafTypes.end());
            }
            byteSize = (byteSize >= 0 && field->HasByteSize()) ? byteSize + field->mByteSize : -1;
        }
        // Checks the caller's aSize against the flattened leaves, so GetRecordFieldType can index
        // them directly.
        Util::Require(static_cast<std::int32_t>(mRecordLeafTypes.size()) == mRecordSize,
                      "the record size counts the record's primitive leaves");
        mByteSize = byteSize;
    }
}

CTypePtr CType::Primitive(EPrimitiveType aPrimitiveType)
{
    // Built on the first call, one instance per enum value 0 to 5 in order, so every request for a
    // primitive returns the same object.
    static const std::array<CTypePtr, 6> primitives = [] {
        std::array<CTypePtr, 6> types;
        for (std::size_t i = 0; i < types.size(); ++i)
        {
            types[i] = std::make_shared<const CType>(SPrivate{}, EType::Primitive,
                                                     static_cast<EPrimitiveType>(i), 0, nullptr,
                                                     std::string(), 0, std::vector<CTypePtr>());
        }
        return types;
    }();
    // The enum value is the index; a value past the table fails the requirement.
    const auto index = static_cast<std::size_t>(aPrimitiveType);
    Util::Require(index < primitives.size(), "a known primitive type");
    return primitives[index];
}

CTypePtr CType::Array(std::int32_t aNumDimensions, CTypePtr aSubType)
{
    Util::Require(aNumDimensions >= 1 && aNumDimensions <= MaxDimensions,
                  "an array has 1 to MaxDimensions dimensions");
    Util::Require(aSubType != nullptr &&
                      (aSubType->mType == EType::Primitive || aSubType->mType == EType::Record),
                  "array elements are primitives or records");
    // The primitive kind passed is a filler that is never read, because PrimitiveType refuses
    // non-primitive types.
    return std::make_shared<const CType>(SPrivate{}, EType::Array, EPrimitiveType::Integer, aNumDimensions,
                                         std::move(aSubType), std::string(), 0, std::vector<CTypePtr>());
}

CTypePtr CType::ArrayReference(CTypePtr aSubType)
{
    Util::Require(aSubType != nullptr, "an array reference has an element type");
    return std::make_shared<const CType>(SPrivate{}, EType::ArrayReference, EPrimitiveType::Integer, 0,
                                         std::move(aSubType), std::string(), 0, std::vector<CTypePtr>());
}

CTypePtr CType::Record(std::string aName, std::int32_t aSize, std::vector<CTypePtr> aFieldTypes)
{
    Util::Require(!aName.empty(), "a record type has a name");
    Util::Require(aSize >= 1 && !aFieldTypes.empty(), "a record type has fields");
    return std::make_shared<const CType>(SPrivate{}, EType::Record, EPrimitiveType::Integer, 0, nullptr,
                                         std::move(aName), aSize, std::move(aFieldTypes));
}

EPrimitiveType CType::PrimitiveType() const
{
    Util::Require(mType == EType::Primitive, "PrimitiveType of a primitive type");
    return mPrimitiveType;
}

const std::string& CType::RecordName() const
{
    Util::Require(mType == EType::Record, "RecordName of a record type");
    return mRecordName;
}

std::int32_t CType::RecordSize() const
{
    Util::Require(mType == EType::Record, "RecordSize of a record type");
    return mRecordSize;
}

const std::vector<CTypePtr>& CType::RecordFieldTypes() const
{
    Util::Require(mType == EType::Record, "RecordFieldTypes of a record type");
    return mRecordFieldTypes;
}

const CTypePtr& CType::GetRecordFieldType(std::int32_t aOffset) const
{
    Util::Require(mType == EType::Record, "GetRecordFieldType of a record type");
    Util::Require(aOffset >= 0 && aOffset < mRecordSize, "record leaf index within the record");
    // Constant-time lookup in the leaves flattened by the constructor.
    return mRecordLeafTypes[static_cast<std::size_t>(aOffset)];
}

std::int32_t CType::NumDimensions() const
{
    Util::Require(mType == EType::Array, "NumDimensions of an array type");
    return mNumDimensions;
}

const CTypePtr& CType::SubType() const
{
    Util::Require(mType == EType::Array || mType == EType::ArrayReference, "SubType of an array type");
    return mSubType;
}

bool CType::Equals(const CType& aType) const
{
    if (mType != aType.mType)
    {
        return false;
    }
    switch (mType)
    {
    case EType::Array:
        // Arrays match on dimension count and, recursively, on element type.
        return mNumDimensions == aType.mNumDimensions && mSubType->Equals(*aType.mSubType);
    case EType::ArrayReference:
        return mSubType->Equals(*aType.mSubType);
    case EType::Primitive:
        return mPrimitiveType == aType.mPrimitiveType;
    case EType::Record:
        // The parser spells every use of a user type as its TYPE statement does.
        return mRecordName == aType.mRecordName;
    }
    // Reached only for a kind outside the listed cases.
    return false;
}

std::int32_t CType::ByteSize() const
{
    // Fails for strings and for records that contain one, whose byte size is -1.
    Util::Require(HasByteSize(), "ByteSize of a numeric primitive or a record without strings");
    return mByteSize;
}

} // namespace QBasic::Program
