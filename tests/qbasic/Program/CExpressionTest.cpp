/*
 * Tests the expression model. An expression holds its units in prefix order together with a
 * declared result type. Each unit reports its own kind and can be cast only to that kind.
 * Constructors reject malformed input by throwing CContractViolation. The fixture builds integer
 * constants, Integer-typed expressions and variable units named "a". When subscripts are given, a
 * variable gets a one-dimensional integer array type, so the unit's type fits its subscript. Each
 * test builds fresh objects, so the tests share no state.
 */
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CBuiltinFunctionUnit.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CUserFunctionUnit.h"
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"

#include <gtest/gtest.h>

namespace
{

using namespace QBasic::Program;

class CExpressionTest : public ::testing::Test
{
protected:
    // Wraps an integer in a value unit; an expression made of just this unit counts as constant.
    CUnitPtr Constant(std::int32_t aValue) { return std::make_shared<CValueUnit>(CValue::Integer(aValue)); }
    CExpressionPtr Expression(std::vector<CUnitPtr> aUnits)
    {
        // Every expression built here declares Integer as its result type, whatever its units
        // hold.
        return std::make_shared<CExpression>(std::move(aUnits), EPrimitiveType::Integer);
    }
    std::shared_ptr<CVariableUnit> Variable(std::vector<CExpressionPtr> aSubscripts = {})
    {
        // With no subscripts the variable is a plain Integer; with any subscripts it becomes a
        // one-dimensional array whose target type is still Integer.
        const CTypePtr type = aSubscripts.empty() ? mInteger : CType::Array(1, mInteger);
        // The trailing 0, false, false are values that VariableUnitContracts shows are accepted; a
        // negative number, or certain true flags, throw there.
        return std::make_shared<CVariableUnit>(mName, type, mInteger, std::move(aSubscripts), 0, false, false);
    }

    const CTypePtr mInteger = CType::Primitive(EPrimitiveType::Integer);
    const CNamePtr mName = std::make_shared<CName>(CIdentifier("a"), false, 0);
};

TEST_F(CExpressionTest, ValueReportsAConstantExpressionOnly)
{
    // Value() is non-null only for an expression made of a single value unit, so it returns the
    // stored 7.
    const CExpressionPtr constant = Expression({Constant(7)});
    ASSERT_NE(constant->Value(), nullptr);
    EXPECT_EQ(constant->Value()->IntegralValue(), 7);

    // A lone variable and a Negate applied to the constant 1 both give null, so nothing is folded
    // into a constant.
    EXPECT_EQ(Expression({Variable()})->Value(), nullptr);
    EXPECT_EQ(Expression({std::make_shared<CUnaryOperatorUnit>(EUnaryOperator::Negate, EPrimitiveType::Integer),
                          Constant(1)})
                  ->Value(),
              nullptr);
    // An expression needs at least one unit, and none of its units may be null.
    EXPECT_THROW(CExpression({}, EPrimitiveType::Integer), Util::CContractViolation);
    EXPECT_THROW(CExpression({nullptr}, EPrimitiveType::Integer), Util::CContractViolation);
}

TEST_F(CExpressionTest, UnitsKnowTheirKindAndCastOnlyToIt)
{
    // A + B * 2 in prefix order: [Add, A, Multiply, B, 2]
    const auto add = std::make_shared<CBinaryOperatorUnit>(EBinaryOperator::Add, EPrimitiveType::Long);
    const auto multiply = std::make_shared<CBinaryOperatorUnit>(EBinaryOperator::Multiply, EPrimitiveType::Long);
    // Prefix order puts each operator before its operands, so indexes 0 and 2 are the operators
    // and index 4 is the constant 2.
    const CExpressionPtr expression = Expression({add, Variable(), multiply, Variable(), Constant(2)});
    ASSERT_EQ(expression->Units().size(), 5u);
    EXPECT_EQ(expression->Units()[0]->AsBinaryOperator().Operator(), EBinaryOperator::Add);
    // The Multiply unit keeps the Long type it was built with, even inside an expression declared
    // Integer.
    EXPECT_EQ(expression->Units()[2]->AsBinaryOperator().ResultType(), EPrimitiveType::Long);
    EXPECT_EQ(expression->Units()[4]->AsValue().Value().IntegralValue(), 2);

    const CUnitPtr variable = Variable();
    EXPECT_EQ(variable->UnitType(), EUnitType::Variable);
    EXPECT_EQ(variable->AsVariable().Name().Identifier().Name(), "a");
    // A cast to the wrong kind throws instead of returning null; AsFunction also fails for a
    // variable.
    EXPECT_THROW(variable->AsValue(), Util::CContractViolation);
    EXPECT_THROW(variable->AsFunction(), Util::CContractViolation);
    EXPECT_THROW(Constant(1)->AsVariable(), Util::CContractViolation);

    const CUnitPtr builtin =
        std::make_shared<CBuiltinFunctionUnit>(EBuiltinFunction::Chr, std::vector{Expression({Constant(65)})});
    // The user function is named with its % suffix, and Name() reads back "Fib" without it.
    const CUnitPtr user = std::make_shared<CUserFunctionUnit>(CIdentifier("Fib%"), 0, std::vector<CExpressionPtr>{});
    EXPECT_EQ(builtin->AsBuiltinFunction().Function(), EBuiltinFunction::Chr);
    // AsFunction works for both builtin and user function units, which gives both the same access
    // to their arguments.
    EXPECT_EQ(builtin->AsFunction().Arguments().size(), 1u);
    EXPECT_EQ(user->AsUserFunction().Name().Name(), "Fib");
    EXPECT_TRUE(user->AsFunction().Arguments().empty());
    EXPECT_THROW(user->AsBuiltinFunction(), Util::CContractViolation);
    EXPECT_THROW(builtin->AsUserFunction(), Util::CContractViolation);
    EXPECT_THROW(builtin->AsUnaryOperator(), Util::CContractViolation);
    EXPECT_THROW(builtin->AsBinaryOperator(), Util::CContractViolation);
}

TEST_F(CExpressionTest, SubscriptsAreSeparateIntegerExpressions)
{
    const CExpressionPtr subscript = Expression({Constant(3)});
    const auto element = Variable({subscript});
    ASSERT_EQ(element->Subscripts().size(), 1u);
    // The subscript is an expression of its own, with its own result type, kept apart from the
    // variable unit.
    EXPECT_EQ(element->Subscripts()[0]->ResultType(), EPrimitiveType::Integer);
    // Type() is the array type with one dimension; TargetType() is its Integer element type.
    EXPECT_EQ(element->Type().NumDimensions(), 1);
    EXPECT_EQ(element->TargetType().PrimitiveType(), EPrimitiveType::Integer);
}

TEST_F(CExpressionTest, VariableUnitContracts)
{
    const CTypePtr array = CType::Array(1, mInteger);
    const CExpressionPtr subscript = Expression({Constant(0)});
    // Each line changes one argument of an otherwise accepted set: a subscript with the first flag
    // true, both flags true, a negative number, a null name, a null subscript, and too many
    // subscripts.
    EXPECT_THROW(CVariableUnit(mName, array, mInteger, {subscript}, 0, true, false), Util::CContractViolation);
    EXPECT_THROW(CVariableUnit(mName, array, mInteger, {}, 0, true, true), Util::CContractViolation);
    EXPECT_THROW(CVariableUnit(mName, mInteger, mInteger, {}, -1, false, false), Util::CContractViolation);
    EXPECT_THROW(CVariableUnit(nullptr, mInteger, mInteger, {}, 0, false, false), Util::CContractViolation);
    EXPECT_THROW(CVariableUnit(mName, array, mInteger, {nullptr}, 0, false, false), Util::CContractViolation);
    // MaxDimensions + 1 copies of one subscript, one more than the limit.
    const std::vector<CExpressionPtr> tooMany(CType::MaxDimensions + 1, subscript);
    EXPECT_THROW(CVariableUnit(mName, array, mInteger, tooMany, 0, false, true), Util::CContractViolation);
    // A default-constructed CValue can't be wrapped in a value unit.
    EXPECT_THROW(CValueUnit{CValue{}}, Util::CContractViolation);
}

} // namespace
