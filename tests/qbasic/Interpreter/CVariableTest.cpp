/*
 * Checks how a CVariable spreads a scalar, record or array over a flat list of primitive slots,
 * with a record's fields flattened in order and array elements laid out with the first subscript
 * varying fastest. Subscripts and a record offset either map to one slot or are refused. REDIM
 * moves each kept element to its new offset, and array slots are charged to a CArrayBudget for as
 * long as the variable lives. Reads and writes see the slots as little-endian bytes, and a
 * transfer may stop partway through a slot. The last test checks that CVariableCollection builds
 * one variable per entry of a variable table.
 */
#include "qbasic/Interpreter/CVariable.h"
#include "qbasic/Interpreter/CVariableCollection.h"
#include "qbasic/Program/Limits.h"

#include "qbasic/Program/CName.h"
#include "qbasic/Program/CReference.h"
#include "util/Contracts.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace QBasic::Interpreter
{
namespace
{

using Program::CType;
using Program::CTypePtr;
using Program::CValue;
using Program::CVariableInfo;
using Program::EPrimitiveType;

CTypePtr Primitive(EPrimitiveType aType)
{
    return CType::Primitive(aType);
}

// The dimension count is the number of sizes given; each size is the number of elements, so
// subscripts run from 0 to size - 1.
CVariableInfo ArrayInfo(CTypePtr aElement, std::vector<std::int32_t> aDimensions)
{
    const auto dimensionCount = static_cast<std::int32_t>(aDimensions.size());
    return CVariableInfo(CType::Array(dimensionCount, std::move(aElement)), std::move(aDimensions));
}

// Each value from 0 to 255 is narrowed to a char, so 255 becomes the byte 0xFF.
CByteString Bytes(std::initializer_list<int> aBytes)
{
    CByteString bytes;
    for (const int byte : aBytes)
    {
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

// Every slot is read through IntegralValue, which covers both INTEGER and LONG slots.
std::vector<std::int32_t> Integers(const CVariable& aVariable)
{
    std::vector<std::int32_t> values;
    for (const CValue& value : aVariable.Values())
    {
        values.push_back(value.IntegralValue());
    }
    return values;
}

// nullopt stands for a read that ReadData refused.
std::optional<CByteString> Read(const CVariable& aVariable, std::int32_t aStartSlot, std::int32_t aByteSize)
{
    CByteString data;
    if (!aVariable.ReadData(aStartSlot, aByteSize, data))
    {
        return std::nullopt;
    }
    return data;
}

// TYPE Pair: a AS INTEGER, b AS INTEGER, c AS LONG (8 bytes)
CTypePtr PairRecord()
{
    // Three slots taking 2 + 2 + 4 bytes.
    return CType::Record("Pair", 3,
                         {Primitive(EPrimitiveType::Integer), Primitive(EPrimitiveType::Integer),
                          Primitive(EPrimitiveType::Long)});
}

TEST(CVariableTest, NewVariablesHoldTheInitialValueOfEachSlot)
{
    const CTypePtr inner =
        CType::Record("Inner", 2, {Primitive(EPrimitiveType::Single), Primitive(EPrimitiveType::String)});
    // Inner is flattened into Outer, so the slots are LONG, SINGLE and STRING: three in all.
    const CVariableInfo info(CType::Record("Outer", 3, {Primitive(EPrimitiveType::Long), inner}), {});
    const CVariable record(info);
    ASSERT_EQ(record.Values().size(), 3u);
    EXPECT_EQ(record.Values()[0].Type(), EPrimitiveType::Long);
    EXPECT_EQ(record.Values()[1].SingleValue(), 0.0f);
    EXPECT_EQ(record.Values()[2].StringValue(), "");

    const CVariableInfo arrayInfo = ArrayInfo(PairRecord(), {4});
    const CVariable array(arrayInfo);
    // TypeSize counts slots per element. Four Pair elements of three slots give 12, and slot 11 is
    // c of the last element, a LONG.
    EXPECT_EQ(array.TypeSize(), 3);
    ASSERT_EQ(array.Values().size(), 12u);
    EXPECT_EQ(array.Values()[11].Type(), EPrimitiveType::Long);
}

TEST(CVariableTest, OffsetsPutTheFirstSubscriptFastest)
{
    const CVariableInfo twoInfo = ArrayInfo(Primitive(EPrimitiveType::Integer), {2, 3});
    const CVariable two(twoInfo);
    // Here the offset is i + 2 * j, so (1, 0) gives 1, (0, 1) gives 2, and (1, 2) gives 1 + 4 = 5.
    EXPECT_EQ(two.GetOffset(std::vector{1, 0}, 0), 1);
    EXPECT_EQ(two.GetOffset(std::vector{0, 1}, 0), 2);
    EXPECT_EQ(two.GetOffset(std::vector{1, 2}, 0), 5);

    const CVariableInfo threeInfo = ArrayInfo(Primitive(EPrimitiveType::Integer), {2, 3, 4});
    // (0, 0, 1) skips a whole 2 x 3 plane: 6.
    EXPECT_EQ(CVariable(threeInfo).GetOffset(std::vector{0, 0, 1}, 0), 6);

    const CVariableInfo recordsInfo = ArrayInfo(PairRecord(), {5});
    // Element 2 starts at 2 * 3 = 6, and field 1 adds 1: 7.
    EXPECT_EQ(CVariable(recordsInfo).GetOffset(std::vector{2}, 1), 7);
}

TEST(CVariableTest, SlotsOutsideTheVariableAreRefused)
{
    const CVariableInfo arrayInfo = ArrayInfo(Primitive(EPrimitiveType::Integer), {2, 3});
    const CVariable array(arrayInfo);
    const CVariableInfo recordInfo(PairRecord(), {});
    const CVariable record(recordInfo);
    const CVariableInfo scalarInfo(Primitive(EPrimitiveType::Long), {});
    const CVariable scalar(scalarInfo);

    struct SCase
    {
        const CVariable* mVariable;
        std::vector<std::int32_t> mSubscripts;
        std::int32_t mRecordOffset;
    };
    const std::vector<SCase> cases{
        {&array, {2, 0}, 0},                         // subscript equals the dimension's size
        {&array, {0, -1}, 0},                        // negative subscript
        {&array, {1}, 0},                            // too few subscripts
        {&array, {1, 1, 1}, 0}, {&array, {1, 1}, 1}, // record offset in a primitive element
        {&record, {}, 3},                            // leaf past the record
        {&record, {}, -1},      {&record, {0}, 0},   // subscript on a record
        {&scalar, {0}, 0},
    };
    // Every case must give no offset.
    for (const SCase& testCase : cases)
    {
        EXPECT_FALSE(testCase.mVariable->GetOffset(testCase.mSubscripts, testCase.mRecordOffset).has_value());
    }
    CVariable writable(arrayInfo);
    // Set and GetReference refuse the same slots; for example, a second subscript of 3 is out of
    // range for a dimension of size 3.
    EXPECT_FALSE(writable.Set(std::vector{2, 0}, 0, CValue::Integer(1)));
    EXPECT_EQ(writable.GetReference(std::vector{0, 3}, 0), nullptr);
}

TEST(CVariableTest, ResizeKeepsElementsThatStillExist)
{
    const CVariableInfo info = ArrayInfo(Primitive(EPrimitiveType::Integer), {5});
    CVariable array(info);
    for (std::int32_t i = 0; i < 5; ++i)
    {
        ASSERT_TRUE(array.Set(std::vector{i}, 0, CValue::Integer(i + 10)));
    }
    // Growing keeps the five values and fills the new slots with 0.
    ASSERT_EQ(array.ResizeArray(std::vector{8}), CVariable::EResize::Resized);
    EXPECT_EQ(Integers(array), (std::vector<std::int32_t>{10, 11, 12, 13, 14, 0, 0, 0}));
    ASSERT_EQ(array.ResizeArray(std::vector{2}), CVariable::EResize::Resized);
    EXPECT_EQ(Integers(array), (std::vector<std::int32_t>{10, 11}));
    // A count of 0 is refused and the contents stay as they were.
    EXPECT_EQ(array.ResizeArray(std::vector{0}), CVariable::EResize::InvalidCount);
    EXPECT_EQ(Integers(array), (std::vector<std::int32_t>{10, 11}));
}

TEST(CVariableTest, ArraysHoldTheirSlotsFromTheBudgetWhileTheyExist)
{
    CArrayBudget budget;
    const CVariableInfo smallInfo = ArrayInfo(Primitive(EPrimitiveType::Integer), {1000});
    // 2^60 elements: counted without overflowing, and refused.
    const CVariableInfo hugeInfo = ArrayInfo(Primitive(EPrimitiveType::Integer), {32768, 32768, 32768, 32768});
    {
        CVariable small(smallInfo, &budget);
        // The slots are taken from the budget when the variable is constructed.
        EXPECT_EQ(budget.Taken(), 1000);
        ASSERT_EQ(small.ResizeArray(std::vector{2000}), CVariable::EResize::Resized);
        EXPECT_EQ(budget.Taken(), 2000);
        // The refused size is recorded by its info, nothing is taken, and the variable has no slot
        // to address.
        const CVariable huge(hugeInfo, &budget);
        EXPECT_EQ(budget.Refused(), &hugeInfo);
        EXPECT_EQ(budget.Taken(), 2000);
        EXPECT_EQ(huge.GetOffset(std::vector{0, 0, 0, 0}, 0), std::nullopt);
        // A REDIM needs room for the new slots in place of the old ones: here 3000 in all.
        ASSERT_TRUE(budget.Take(Program::Limits::MaxArraySlots - 3000));
        // 3001 would need Max - 1000 - 2000 + 3001 = Max + 1, so the resize fails and keeps the
        // old 2000 slots along with the budget's count.
        EXPECT_EQ(small.ResizeArray(std::vector{3001}), CVariable::EResize::OutOfMemory);
        EXPECT_EQ(small.Values().size(), 2000u);
        EXPECT_EQ(budget.Taken(), Program::Limits::MaxArraySlots - 1000);
        ASSERT_EQ(small.ResizeArray(std::vector{3000}), CVariable::EResize::Resized);
        EXPECT_EQ(budget.Taken(), Program::Limits::MaxArraySlots);
        // Gives back what Take took, leaving only small's 3000.
        budget.Give(Program::Limits::MaxArraySlots - 3000);
        EXPECT_EQ(budget.Taken(), 3000);
    }
    // small gives its slots back when it goes out of scope; huge took none.
    EXPECT_EQ(budget.Taken(), 0);
}

TEST(CVariableTest, ResizeKeepsEachElementUnderItsSubscripts)
{
    const CVariableInfo info = ArrayInfo(Primitive(EPrimitiveType::Integer), {2, 2});
    CVariable array(info);
    // a(i, j) = 10 * i + j + 1
    for (std::int32_t j = 0; j < 2; ++j)
    {
        for (std::int32_t i = 0; i < 2; ++i)
        {
            ASSERT_TRUE(array.Set(std::vector{i, j}, 0, CValue::Integer(10 * i + j + 1)));
        }
    }
    ASSERT_EQ(array.ResizeArray(std::vector{3, 2}), CVariable::EResize::Resized);
    // With the first subscript fastest, the old order 1, 11, 2, 12 becomes offsets i + 3 * j in
    // the new shape, and the new elements (2, 0) and (2, 1) are 0.
    EXPECT_EQ(Integers(array), (std::vector<std::int32_t>{1, 11, 0, 2, 12, 0}));
}

TEST(CVariableTest, ResetRestoresTheInitialStateInTheSameStorage)
{
    const CVariableInfo scalarInfo(Primitive(EPrimitiveType::String), {});
    CVariable scalar(scalarInfo);
    // The address is kept to check that Reset reuses the same storage.
    const CValue* storage = scalar.Values().data();
    ASSERT_TRUE(scalar.Set({}, 0, CValue::String("text")));
    scalar.Reset();
    EXPECT_EQ(scalar.Values()[0].StringValue(), "");
    EXPECT_EQ(scalar.Values().data(), storage);

    const CVariableInfo arrayInfo = ArrayInfo(PairRecord(), {2});
    CVariable array(arrayInfo);
    // Sets field c of element 1.
    ASSERT_TRUE(array.Set(std::vector{1}, 2, CValue::Long(9)));
    ASSERT_EQ(array.ResizeArray(std::vector{5}), CVariable::EResize::Resized);
    array.Reset();
    // Reset also undoes the REDIM: back to 2 elements of 3 slots, all zero, with the field types
    // kept.
    EXPECT_EQ(array.Dimensions().size(), 1u);
    EXPECT_EQ(array.Dimensions()[0], 2);
    EXPECT_EQ(Integers(array), (std::vector<std::int32_t>(6, 0)));
    EXPECT_EQ(array.Values()[5].Type(), EPrimitiveType::Long);

    const CVariableInfo parameterInfo(CType::ArrayReference(Primitive(EPrimitiveType::Integer)), {});
    CVariable parameter(parameterInfo);
    const Program::CName name(Program::CIdentifier("a"), false, 0);
    ASSERT_TRUE(parameter.Set(
        {}, 0,
        CValue::ArrayReference(Program::CReference(name, 0, {}, 0, *Primitive(EPrimitiveType::Integer)))));
    parameter.Reset();
    // An array reference parameter resets to null rather than to a zero value.
    EXPECT_TRUE(parameter.Values()[0].IsNull());
}

TEST(CVariableTest, ParameterSlotsLeadToTheirArgument)
{
    const Program::CName name(Program::CIdentifier("target"), false, 0);
    const CTypePtr integer = Primitive(EPrimitiveType::Integer);
    const Program::CReference reference(name, 0, std::vector{3}, 0, *integer);

    const CVariableInfo parameterInfo(integer, {});
    CVariable parameter(parameterInfo);
    ASSERT_TRUE(parameter.Set({}, 0, CValue::Reference(reference)));
    // Whatever the subscripts, the bound slot is the one to follow.
    EXPECT_EQ(parameter.GetReference(std::vector{7}, 0), &parameter.Slot(0));

    const CVariableInfo arrayParameterInfo(CType::ArrayReference(integer), {});
    CVariable arrayParameter(arrayParameterInfo);
    EXPECT_TRUE(arrayParameter.IsArrayReference());
    const Program::CReference wholeArray(name, 0, {}, 0, *integer);
    ASSERT_TRUE(arrayParameter.Set({}, 0, CValue::ArrayReference(wholeArray)));
    EXPECT_EQ(arrayParameter.GetReference(std::vector{1}, 0), &arrayParameter.Slot(0));
}

TEST(CVariableTest, AParameterBindsTheReferenceItsDeclarationTakes)
{
    const Program::CName name(Program::CIdentifier("target"), false, 0);
    const CTypePtr integer = Primitive(EPrimitiveType::Integer);
    const CValue reference = CValue::Reference(Program::CReference(name, 0, {}, 0, *integer));
    const CValue wholeArray = CValue::ArrayReference(Program::CReference(name, 0, {}, 0, *integer));

    const CVariableInfo parameterInfo(integer, {});
    CVariable parameter(parameterInfo);
    // BoundKind is INTEGER here, and BindReference accepts only a plain Reference: neither an
    // ArrayReference nor an INTEGER value.
    EXPECT_EQ(parameter.BoundKind(), EPrimitiveType::Integer);
    parameter.BindReference(reference);
    EXPECT_TRUE(parameter.HoldsReference());
    EXPECT_THROW(parameter.BindReference(wholeArray), Util::CContractViolation);
    EXPECT_THROW(parameter.BindReference(CValue::Integer(4)), Util::CContractViolation);

    const CVariableInfo arrayParameterInfo(CType::ArrayReference(integer), {});
    CVariable arrayParameter(arrayParameterInfo);
    // An array parameter binds only an ArrayReference.
    EXPECT_EQ(arrayParameter.BoundKind(), EPrimitiveType::ArrayReference);
    arrayParameter.BindReference(wholeArray);
    EXPECT_TRUE(arrayParameter.HoldsReference());
    EXPECT_THROW(arrayParameter.BindReference(reference), Util::CContractViolation);
}

// The byte view, from DIM a(3) AS INTEGER unless the case says otherwise.
TEST(CVariableTest, WritesDecodeLittleEndianSlots)
{
    const CVariableInfo info = ArrayInfo(Primitive(EPrimitiveType::Integer), {4});
    CVariable array(info);
    // Bytes 1, 0 give 1. Bytes 255, 255 are 0xFFFF, which is -1 as a signed 16-bit value.
    ASSERT_TRUE(array.WriteData(0, Bytes({1, 0, 255, 255})));
    EXPECT_EQ(Integers(array), (std::vector<std::int32_t>{1, -1, 0, 0}));

    // Ten bytes do not fit eight; nothing is written.
    EXPECT_FALSE(array.WriteData(0, CByteString(10, '\x7f')));
    EXPECT_EQ(Integers(array), (std::vector<std::int32_t>{1, -1, 0, 0}));
    // From slot 3 only 2 bytes remain, so 3 bytes do not fit.
    EXPECT_FALSE(array.WriteData(3, Bytes({1, 2, 3})));
}

TEST(CVariableTest, ReadsEncodeEachSlotInItsWidth)
{
    const CVariableInfo singleInfo(Primitive(EPrimitiveType::Single), {});
    CVariable single(singleInfo);
    ASSERT_TRUE(single.Set({}, 0, CValue::Single(1.0f)));
    // 1.0f has the IEEE 754 pattern 0x3F800000, written low byte first.
    EXPECT_EQ(Read(single, 0, 4), Bytes({0x00, 0x00, 0x80, 0x3F}));

    const CVariableInfo pairInfo(PairRecord(), {});
    CVariable pair(pairInfo);
    ASSERT_TRUE(pair.Set({}, 0, CValue::Integer(-2)));
    ASSERT_TRUE(pair.Set({}, 1, CValue::Integer(0x1234)));
    ASSERT_TRUE(pair.Set({}, 2, CValue::Long(0x01020304)));
    // -2 is FE FF, 0x1234 is 34 12, and the LONG is 04 03 02 01: each slot in its own width, low
    // byte first.
    EXPECT_EQ(Read(pair, 0, 8), Bytes({0xFE, 0xFF, 0x34, 0x12, 0x04, 0x03, 0x02, 0x01}));
    // The round trip restores every slot.
    CVariable copy(pairInfo);
    ASSERT_TRUE(copy.WriteData(0, *Read(pair, 0, 8)));
    EXPECT_EQ(copy.Values()[0].IntegralValue(), -2);
    EXPECT_EQ(copy.Values()[2].IntegralValue(), 0x01020304);

    const CVariableInfo arrayInfo = ArrayInfo(Primitive(EPrimitiveType::Integer), {4});
    const CVariable array(arrayInfo);
    // Slot 3 holds 2 bytes, so a read of 4 is refused and a read of 2 succeeds.
    EXPECT_FALSE(Read(array, 3, 4).has_value());
    EXPECT_EQ(Read(array, 3, 2), Bytes({0, 0}));
}

TEST(CVariableTest, TransfersMayEndInsideASlot)
{
    const CVariableInfo info = ArrayInfo(Primitive(EPrimitiveType::Integer), {2});
    CVariable array(info);
    ASSERT_TRUE(array.Set(std::vector{1}, 0, CValue::Integer(0x1234)));
    // Three bytes: all of a(0), then only the low-order byte of a(1).
    ASSERT_TRUE(array.WriteData(0, Bytes({0x01, 0x02, 0xAB})));
    // 0x01 0x02 fill a(0) as 0x0201. 0xAB replaces only the low byte of 0x1234, so a(1) keeps its
    // high byte 0x12.
    EXPECT_EQ(Integers(array), (std::vector<std::int32_t>{0x0201, 0x12AB}));
    EXPECT_EQ(Read(array, 0, 3), Bytes({0x01, 0x02, 0xAB}));
    // A read may start at any slot and stop inside it; here it takes only the low byte.
    EXPECT_EQ(Read(array, 1, 1), Bytes({0xAB}));
}

TEST(CVariableTest, StringsTakePartOnlyAsTheStartSlot)
{
    const CVariableInfo stringInfo(Primitive(EPrimitiveType::String), {});
    CVariable text(stringInfo);
    ASSERT_TRUE(text.Set({}, 0, CValue::String("    ")));
    // The write must match the string's current length of four characters: three bytes are refused
    // and four are taken.
    EXPECT_FALSE(text.WriteData(0, "abc"));
    ASSERT_TRUE(text.WriteData(0, "abcd"));
    EXPECT_EQ(text.Values()[0].StringValue(), "abcd");
    // A string start slot gives its own bytes, whatever the count asked for.
    EXPECT_EQ(Read(text, 0, 2), "abcd");

    const CVariableInfo recordInfo(
        CType::Record("Named", 2, {Primitive(EPrimitiveType::Integer), Primitive(EPrimitiveType::String)}),
        {});
    CVariable record(recordInfo);
    // The record's string is not its start slot, so any transfer that reaches it is refused. Two
    // bytes stop within the INTEGER and succeed.
    EXPECT_FALSE(record.WriteData(0, Bytes({1, 0, 2, 0})));
    EXPECT_FALSE(Read(record, 0, 4).has_value());
    EXPECT_EQ(Read(record, 0, 2), Bytes({0, 0}));
}

TEST(CVariableCollectionTest, KeepsOneVariablePerSlotOfTheTable)
{
    Program::CVariableTable table;
    table.Add(Program::CIdentifier("count%"),
              std::make_shared<const CVariableInfo>(Primitive(EPrimitiveType::Integer),
                                                    std::vector<std::int32_t>{}));
    table.Add(Program::CIdentifier("names$"),
              std::make_shared<const CVariableInfo>(ArrayInfo(Primitive(EPrimitiveType::String), {3})));
    CVariableCollection variables(table);
    ASSERT_EQ(variables.Size(), 2);
    // The identifier NAMES leads to the same variable as index 1, the entry added as names$.
    EXPECT_EQ(&variables.Variable(Program::CIdentifier("NAMES")), &variables.Variable(1));
    EXPECT_EQ(variables.Variable(1).Values().size(), 3u);

    ASSERT_TRUE(variables.Variable(0).Set({}, 0, CValue::Integer(5)));
    // Resetting the collection resets each variable in it back to its initial value.
    variables.Reset();
    EXPECT_EQ(variables.Variable(0).Values()[0].IntegralValue(), 0);
}

} // namespace
} // namespace QBasic::Interpreter
