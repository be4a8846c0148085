/*
 * Tests CType, which builds primitives, records, arrays and array references through static
 * factories that throw on malformed input. Records carry a name and a leaf count, and nested
 * records flatten depth first into those leaves. Byte size sums the numeric leaves and is
 * undefined for strings, for any record holding a string, and for arrays. Equality compares kind,
 * primitive type, dimension count and element type, but compares records by name alone. Asking for
 * an accessor of another kind throws.
 */
#include "qbasic/Program/CType.h"

#include <gtest/gtest.h>

namespace
{

using namespace QBasic::Program;

// Shorthands for the primitive types used throughout.
CTypePtr Integer()
{
    return CType::Primitive(EPrimitiveType::Integer);
}
CTypePtr Long()
{
    return CType::Primitive(EPrimitiveType::Long);
}
CTypePtr String()
{
    return CType::Primitive(EPrimitiveType::String);
}

TEST(CType, RecordLeavesExpandNestedRecordsDepthFirst)
{
    // P = { a AS INTEGER, q AS Q, b AS LONG } with Q = { x AS INTEGER, y AS STRING }
    const CTypePtr q = CType::Record("Q", 2, {Integer(), String()});
    // P's leaf count of 4 comes from a (1), Q's two leaves (2) and b (1).
    const CTypePtr p = CType::Record("P", 4, {Integer(), q, Long()});

    EXPECT_EQ(p->RecordSize(), 4);
    const EPrimitiveType leaves[] = {EPrimitiveType::Integer, EPrimitiveType::Integer, EPrimitiveType::String,
                                     EPrimitiveType::Long};
    // The leaves in depth-first order are a Integer, Q.x Integer, Q.y String, b Long.
    for (std::int32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(p->GetRecordFieldType(i)->PrimitiveType(), leaves[i]) << "leaf " << i;
    }
    EXPECT_THROW(p->GetRecordFieldType(4), Util::CContractViolation);
    EXPECT_THROW(p->GetRecordFieldType(-1), Util::CContractViolation);
}

TEST(CType, ByteSizeSumsNumericLeavesWithoutPadding)
{
    EXPECT_EQ(Integer()->ByteSize(), 2);
    EXPECT_EQ(CType::Primitive(EPrimitiveType::Single)->ByteSize(), 4);
    const CTypePtr inner = CType::Record("I", 2, {Integer(), Long()});
    // Integer 2 plus Long 4 gives 6; the outer record adds another Integer, so 6 + 2 = 8, with no
    // padding between fields.
    EXPECT_EQ(inner->ByteSize(), 6);
    EXPECT_EQ(CType::Record("O", 3, {inner, Integer()})->ByteSize(), 8);

    // Strings have no fixed size, nor does a record holding one.
    EXPECT_FALSE(String()->HasByteSize());
    EXPECT_THROW(String()->ByteSize(), Util::CContractViolation);
    const CTypePtr withString = CType::Record("S", 2, {Integer(), String()});
    EXPECT_FALSE(withString->HasByteSize());
    // Arrays have no byte size either.
    EXPECT_FALSE(CType::Array(1, Integer())->HasByteSize());
}

TEST(CType, Equality)
{
    const CTypePtr record = CType::Record("R", 1, {Integer()});
    // Same record name with a different field type; it still counts as equal to record.
    const CTypePtr sameName = CType::Record("R", 1, {Long()});
    struct SCase
    {
        CTypePtr mLeft;
        CTypePtr mRight;
        bool mEqual;
    };
    // Records compare by name only and case-sensitively ("R" differs from "r"); an array reference
    // is never equal to an array, even with the same element type.
    const SCase cases[] = {
        {Integer(), Integer(), true},
        {Integer(), Long(), false},
        {record, sameName, true},
        {record, CType::Record("r", 1, {Integer()}), false},
        {CType::Array(1, Integer()), CType::Array(1, Integer()), true},
        {CType::Array(1, Integer()), CType::Array(2, Integer()), false},
        {CType::Array(1, Integer()), CType::Array(1, Long()), false},
        {CType::ArrayReference(record), CType::ArrayReference(sameName), true},
        {CType::ArrayReference(Integer()), CType::Array(1, Integer()), false},
    };
    for (const SCase& test : cases)
    {
        // Each case is checked both ways to confirm equality is symmetric.
        EXPECT_EQ(test.mLeft->Equals(*test.mRight), test.mEqual);
        EXPECT_EQ(test.mRight->Equals(*test.mLeft), test.mEqual);
    }
}

TEST(CType, AccessorsCheckTheKind)
{
    const CTypePtr record = CType::Record("R", 1, {Integer()});
    const CTypePtr array = CType::Array(3, record);
    EXPECT_EQ(array->NumDimensions(), 3);
    // SubType returns the very pointer that was passed to the factory.
    EXPECT_EQ(array->SubType(), record);
    EXPECT_EQ(record->RecordName(), "R");

    EXPECT_THROW(record->PrimitiveType(), Util::CContractViolation);
    EXPECT_THROW(Integer()->RecordSize(), Util::CContractViolation);
    EXPECT_THROW(Integer()->NumDimensions(), Util::CContractViolation);
    EXPECT_THROW(record->SubType(), Util::CContractViolation);
    EXPECT_THROW(array->ByteSize(), Util::CContractViolation);
}

TEST(CType, FactoriesRejectMalformedTypes)
{
    EXPECT_THROW(CType::Array(0, Integer()), Util::CContractViolation);
    EXPECT_THROW(CType::Array(CType::MaxDimensions + 1, Integer()), Util::CContractViolation);
    // An array of arrays is rejected; more dimensions are expressed through the dimension count.
    EXPECT_THROW(CType::Array(1, CType::Array(1, Integer())), Util::CContractViolation);
    EXPECT_THROW(CType::Array(1, nullptr), Util::CContractViolation);
    EXPECT_THROW(CType::ArrayReference(nullptr), Util::CContractViolation);
    EXPECT_THROW(CType::Record("", 1, {Integer()}), Util::CContractViolation);
    // A record needs at least one leaf, and its declared count must match its fields: 2 with a
    // single Integer throws.
    EXPECT_THROW(CType::Record("R", 0, {}), Util::CContractViolation);
    EXPECT_THROW(CType::Record("R", 2, {Integer()}), Util::CContractViolation);
}

TEST(CType, PrimitivesAreSharedAndTypeModuleFunctions)
{
    // Each call for the same primitive returns the same shared instance.
    EXPECT_EQ(Integer().get(), Integer().get());
    EXPECT_TRUE(IsNumericType(EPrimitiveType::Single));
    EXPECT_FALSE(IsNumericType(EPrimitiveType::String));
    EXPECT_FALSE(IsNumericType(EPrimitiveType::Reference));
    EXPECT_EQ(PrimitiveTypeByteSize(EPrimitiveType::Long), 4);
    // The ArrayReference primitive has no byte size.
    EXPECT_THROW(PrimitiveTypeByteSize(EPrimitiveType::ArrayReference), Util::CContractViolation);
}

} // namespace
