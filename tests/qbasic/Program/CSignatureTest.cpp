/*
 * Tests procedure signatures and variable descriptions. Signatures match argument lists by count
 * and type only, ignoring names; a signature with no return type is a sub. A variable description
 * must have initial dimensions exactly when its type is an array, one for each dimension. Null
 * types are rejected.
 */
#include "qbasic/Program/CProcedureInfo.h"
#include "qbasic/Program/CVariableInfo.h"

#include <gtest/gtest.h>

namespace
{

using namespace QBasic::Program;

CTypePtr Primitive(EPrimitiveType aType)
{
    return CType::Primitive(aType);
}

TEST(CProcedureInfo, ArgumentsMatchByTypeNotByName)
{
    const CProcedureInfo info(Primitive(EPrimitiveType::Long),
                              {CArgument(CIdentifier("a%"), Primitive(EPrimitiveType::Integer)),
                               CArgument(CIdentifier("grid"), CType::ArrayReference(Primitive(EPrimitiveType::Integer)))});
    EXPECT_EQ(info.ReturnType()->PrimitiveType(), EPrimitiveType::Long);

    const std::vector<CArgument> renamed{
        CArgument(CIdentifier("other%"), Primitive(EPrimitiveType::Integer)),
        CArgument(CIdentifier("map"), CType::ArrayReference(Primitive(EPrimitiveType::Integer)))};
    const std::vector<CArgument> retyped{
        CArgument(CIdentifier("a%"), Primitive(EPrimitiveType::Integer)),
        CArgument(CIdentifier("grid"), CType::ArrayReference(Primitive(EPrimitiveType::Long)))};
    const std::vector<CArgument> shorter{CArgument(CIdentifier("a%"), Primitive(EPrimitiveType::Integer))};

    // The renamed list matches because names are ignored; the retyped list differs in its array
    // element type; shorter and empty lists fail on count.
    EXPECT_TRUE(info.ArgumentsMatch(renamed));
    EXPECT_FALSE(info.ArgumentsMatch(retyped));
    EXPECT_FALSE(info.ArgumentsMatch(shorter));
    EXPECT_FALSE(info.ArgumentsMatch({}));

    // Built without a return type, the signature has a null return type and matches an empty
    // argument list.
    const CProcedureInfo sub({});
    EXPECT_EQ(sub.ReturnType(), nullptr);
    EXPECT_TRUE(sub.ArgumentsMatch({}));
    // Passing an explicit null return type throws, so a sub is made only through the one-argument
    // constructor.
    EXPECT_THROW(CProcedureInfo(nullptr, {}), Util::CContractViolation);
    EXPECT_THROW(CArgument(CIdentifier("a"), nullptr), Util::CContractViolation);
}

TEST(CVariableInfo, ArraysAndOnlyArraysHaveDimensions)
{
    const CTypePtr integer = Primitive(EPrimitiveType::Integer);
    const CVariableInfo array(CType::Array(2, integer), {4, 3});
    EXPECT_EQ(array.InitialDimensions(), (std::vector<std::int32_t>{4, 3}));
    EXPECT_NO_THROW(CVariableInfo(integer, {}));

    // Each case throws: a scalar with a dimension, an array with none, too few dimensions for its
    // rank, a zero extent, or a null type.
    EXPECT_THROW(CVariableInfo(integer, {1}), Util::CContractViolation);
    EXPECT_THROW(CVariableInfo(CType::Array(1, integer), {}), Util::CContractViolation);
    EXPECT_THROW(CVariableInfo(CType::Array(2, integer), {4}), Util::CContractViolation);
    EXPECT_THROW(CVariableInfo(CType::Array(1, integer), {0}), Util::CContractViolation);
    EXPECT_THROW(CVariableInfo(nullptr, {}), Util::CContractViolation);
}

} // namespace
