/*
 * Exercises CValue, the tagged value that holds an INTEGER, LONG, SINGLE, string, reference or
 * array reference, together with the CReference it can carry. Each test builds values through the
 * static factories and reads them back through the typed accessors. A read of the wrong kind, a
 * number out of range or any read from a default-constructed (null) value throws
 * Util::CContractViolation. The fixture supplies two names and an INTEGER type for the references
 * to point at, and the address checks show a reference keeps the addresses it was given.
 */
#include "qbasic/Program/CName.h"
#include "qbasic/Program/CValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using namespace QBasic::Program;

class CValueTest : public ::testing::Test
{
protected:
    // Not shared (second argument false), so a reference to it must use a real frame, 0 or above,
    // as ReferenceContracts checks.
    const CName mArray{CIdentifier("grid%"), false, 2};
    // Shared, so a reference to it must use frame -1.
    const CName mShared{CIdentifier("score"), true, 0};
    // The element type given to every CReference; tests compare its address with the one the
    // reference hands back.
    const CTypePtr mInteger = CType::Primitive(EPrimitiveType::Integer);
};

TEST_F(CValueTest, NumbersKeepKindAndValue)
{
    // The INTEGER bounds 32767 and -32768 are accepted exactly; one past either throws in the next
    // test.
    EXPECT_EQ(CValue::Integer(32767).IntegralValue(), 32767);
    EXPECT_EQ(CValue::Integer(-32768).IntegralValue(), -32768);
    EXPECT_EQ(CValue::Integer(5).Type(), EPrimitiveType::Integer);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int before
    // negation.
    EXPECT_EQ(CValue::Long(-2147483647 - 1).IntegralValue(), -2147483647 - 1);
    EXPECT_EQ(CValue::Long(5).Type(), EPrimitiveType::Long);
    // Integral picks the kind at run time; 70000 is above the INTEGER range and fits only because
    // the kind is Long.
    EXPECT_EQ(CValue::Integral(EPrimitiveType::Long, 70000).IntegralValue(), 70000);
    EXPECT_EQ(CValue::Integral(EPrimitiveType::Integer, 7).Type(), EPrimitiveType::Integer);
    EXPECT_EQ(CValue::Single(-1.25f).SingleValue(), -1.25f);
    // Negative zero keeps its sign bit, so the float is kept as given.
    EXPECT_TRUE(std::signbit(CValue::Single(-0.0f).SingleValue()));
}

TEST_F(CValueTest, ContractsGuardRangesAndKinds)
{
    EXPECT_THROW(CValue::Integer(32768), Util::CContractViolation);
    EXPECT_THROW(CValue::Integer(-32769), Util::CContractViolation);
    EXPECT_THROW(CValue::Integral(EPrimitiveType::Integer, 40000), Util::CContractViolation);
    // Integral accepts only integral kinds; SINGLE is refused even for a value that would fit.
    EXPECT_THROW(CValue::Integral(EPrimitiveType::Single, 1), Util::CContractViolation);

    const CValue text = CValue::String("A");
    // Accessors check the kind too: reading a string as a number, an integer as SINGLE or a LONG
    // as a string throws instead of returning a value.
    EXPECT_THROW(text.IntegralValue(), Util::CContractViolation);
    EXPECT_THROW(CValue::Integer(1).SingleValue(), Util::CContractViolation);
    EXPECT_THROW(CValue::Single(1).IntegralValue(), Util::CContractViolation);
    EXPECT_THROW(CValue::Long(1).StringValue(), Util::CContractViolation);
    EXPECT_THROW(text.Reference(), Util::CContractViolation);

    // A default-constructed value is null and has no type, so even Type() throws on it.
    const CValue null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_THROW(null.Type(), Util::CContractViolation);
    EXPECT_THROW(null.IntegralValue(), Util::CContractViolation);
}

TEST_F(CValueTest, StringsAreSharedBytes)
{
    // The length 4 is passed so the leading zero byte stays part of the string instead of ending
    // it.
    const QBasic::CByteString bytes("\0\xFF x", 4);
    CValue original = CValue::String(bytes);
    const CValue copy = original;
    EXPECT_EQ(copy.StringValue(), bytes);
    // A copy shares the byte buffer: both values hand back the same address.
    EXPECT_EQ(&copy.StringValue(), &original.StringValue()); // shared, not copied

    original = CValue::Integer(1); // replacing one holder leaves the other intact
    EXPECT_EQ(copy.StringValue(), bytes);
    // An empty string is a valid string value, not a null one.
    EXPECT_EQ(CValue::String("").StringValue(), "");
}

TEST_F(CValueTest, ReferencesAreHeldInline)
{
    const std::vector<std::int32_t> subscripts{3, 1};
    // Frame 4, subscripts (3, 1) and offset 0 on the local array name; copy assignment into a null
    // value must carry all of them.
    const CReference element(mArray, 4, subscripts, 0, *mInteger);
    const CValue value = CValue::Reference(element);
    CValue copy;
    copy = value;
    EXPECT_EQ(copy.Type(), EPrimitiveType::Reference);
    EXPECT_EQ(&copy.Reference().Name(), &mArray);
    EXPECT_EQ(copy.Reference().StackFrame(), 4);
    EXPECT_EQ(std::vector<std::int32_t>(copy.Reference().Subscripts().begin(),
                                        copy.Reference().Subscripts().end()),
              subscripts);
    EXPECT_EQ(&copy.Reference().Type(), mInteger.get());

    // Frame -1 matches the shared name, and no subscripts with offset 0 designate the whole array.
    const CReference whole(mShared, -1, {}, 0, *mInteger);
    EXPECT_EQ(CValue::ArrayReference(whole).Type(), EPrimitiveType::ArrayReference);
    // An array reference designates a whole array.
    EXPECT_THROW(CValue::ArrayReference(element), Util::CContractViolation);
    // A nonzero offset also keeps it from being a whole array, so ArrayReference refuses it.
    EXPECT_THROW(CValue::ArrayReference(CReference(mShared, -1, {}, 1, *mInteger)), Util::CContractViolation);
}

TEST_F(CValueTest, ValuesChangeKindThroughAssignment)
{
    // Every kind replaced by every other, by copy and by move: payloads are
    // released and taken over correctly (the sanitizer build checks the memory).
    const CReference reference(mShared, -1, {}, 0, *mInteger);
    // Null, an integer, a float, a string and both reference kinds, so every pairing of payload
    // kinds is crossed in both directions.
    const std::vector<CValue> values{CValue(), CValue::Integer(1), CValue::Single(2), CValue::String("abc"),
                                     CValue::Reference(reference), CValue::ArrayReference(reference)};
    for (const CValue& from : values)
    {
        for (const CValue& to : values)
        {
            CValue target = from;
            target = to;
            // A null source leaves a null target; otherwise the target takes the source's kind.
            EXPECT_EQ(target.IsNull(), to.IsNull());
            CValue source = to;
            CValue moved = from;
            moved = std::move(source);
            if (!to.IsNull())
            {
                EXPECT_EQ(moved.Type(), to.Type());
            }
        }
    }
    CValue text = CValue::String("abc");
    const CValue taken = std::move(text);
    // The string moved out of text is still readable through its new holder.
    EXPECT_EQ(taken.StringValue(), "abc");
}

TEST_F(CValueTest, ReferenceContracts)
{
    // One subscript over the limit throws at construction.
    const std::vector<std::int32_t> tooMany(CReference::MaxSubscripts + 1, 0);
    EXPECT_THROW(CReference(mArray, 0, tooMany, 0, *mInteger), Util::CContractViolation);
    // A shared variable lives in frame -1, a local one in a real frame.
    EXPECT_THROW(CReference(mShared, 0, {}, 0, *mInteger), Util::CContractViolation);
    EXPECT_THROW(CReference(mArray, -1, {}, 0, *mInteger), Util::CContractViolation);
    // A negative offset is refused even with a valid frame.
    EXPECT_THROW(CReference(mArray, 0, {}, -1, *mInteger), Util::CContractViolation);
}

} // namespace
