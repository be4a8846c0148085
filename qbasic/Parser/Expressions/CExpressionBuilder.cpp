#include "qbasic/Parser/Expressions/CExpressionBuilder.h"

#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Parser/Expressions/OperatorRules.h"
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CBuiltinFunctionUnit.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CUserFunctionUnit.h"
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"
#include "util/Contracts.h"

namespace QBasic::Parser
{

using Program::CExpressionPtr;
using Program::CTypePtr;
using Program::CValue;
using Program::EBinaryOperator;
using Program::EPrimitiveType;
using Program::EType;
using Program::EUnaryOperator;

CExpressionBuilder::CExpressionBuilder(Interpreter::CEvaluator& aEvaluator,
                                       std::optional<EPrimitiveType> aResultType)
    : mEvaluator(aEvaluator), mResultType(aResultType)
{
}

bool CExpressionBuilder::IsValid() const
{
    return mMode == EMode::ArrayReference ||
           (mMode == EMode::ExpectOperator && !mNodes.empty() && mFirstNode.size() == 1);
}

bool CExpressionBuilder::TakeArgumentReference() const
{
    return mMode == EMode::ExpectArgument && mTakeArgumentReference &&
           mNodes[mCurrentNode].Arguments.size() + 1 == mArgumentTypes.size();
}

CExpressionPtr CExpressionBuilder::GetExpression(bool aReference)
{
    Util::Require(IsValid(), "only a complete expression is finished");
    if (!MarkNodeComplete(0) || mTypeError)
    {
        return nullptr;
    }
    SExpressionNode& first = mNodes.front();
    if (aReference && mNodes.size() == 1 && first.NodeType == EExpressionNodeType::Variable &&
        !first.ArrayReference)
    {
        first.Reference = true;
    }
    const EPrimitiveType resultType = mResultType.value_or(*first.Type);
    if (!CanConvert(*first.Type, resultType))
    {
        return nullptr;
    }
    std::vector<Program::CUnitPtr> units;
    units.reserve(mNodes.size());
    for (const SExpressionNode& node : mNodes)
    {
        units.push_back(MakeUnit(node));
    }
    return std::make_shared<Program::CExpression>(std::move(units), resultType);
}

bool CExpressionBuilder::BuiltinFunction(const SBuiltinFunctionInfo& aFunction)
{
    return StartFunction(SExpressionNode::MakeBuiltinFunction(aFunction.Function, aFunction.ResultType),
                         {aFunction.Arguments.begin(), aFunction.Arguments.end()}, aFunction.ReferenceArgument,
                         aFunction.IntegralResultKeepsType);
}

bool CExpressionBuilder::UserFunction(Program::CIdentifier aName, std::int32_t aProcedureIndex, EPrimitiveType aType,
                                      std::vector<EPrimitiveType> aArgumentTypes)
{
    // A FUNCTION receives its last argument by reference when it is a lone variable.
    return StartFunction(SExpressionNode::MakeUserFunction(std::move(aName), aProcedureIndex, aType),
                         {aArgumentTypes.begin(), aArgumentTypes.end()}, true, false);
}

bool CExpressionBuilder::StartFunction(SExpressionNode aNode,
                                       std::vector<std::optional<EPrimitiveType>> aArgumentTypes,
                                       bool aReference, bool aIntegralResultKeepsType)
{
    if (!AppendOperand(std::move(aNode)))
    {
        return false;
    }
    if (!aArgumentTypes.empty())
    {
        mMode = EMode::ExpectArgumentsOpenBracket;
        mCurrentNode = mNodes.size() - 1;
        mArgumentTypes = std::move(aArgumentTypes);
        mTakeArgumentReference = aReference;
        mIntegralResultKeepsType = aIntegralResultKeepsType;
    }
    return true;
}

bool CExpressionBuilder::Expression(std::optional<SSubExpression>& aNext, CExpressionPtr aExpression)
{
    aNext.reset();
    if (mMode != EMode::ExpectArgument && mMode != EMode::ExpectSubscript)
    {
        return false;
    }
    const std::size_t limit = mMode == EMode::ExpectArgument ? mArgumentTypes.size() : mNumSubscripts;
    std::vector<CExpressionPtr>& list = mNodes[mCurrentNode].Arguments;
    if (list.size() >= limit)
    {
        return false;
    }
    if (mMode == EMode::ExpectArgument && !mArgumentTypes[list.size()])
    {
        // A number of any type, read as it is.
        const EPrimitiveType type = aExpression->ResultType();
        if (!IsNumericType(type))
        {
            mTypeError = true;
            return false;
        }
        if (mIntegralResultKeepsType && type != EPrimitiveType::Single)
        {
            mNodes[mCurrentNode].Type = type;
            mLastOperandType = type;
        }
    }
    list.push_back(std::move(aExpression));
    if (list.size() < limit)
    {
        aNext = SSubExpression{mMode == EMode::ExpectArgument ? mArgumentTypes[list.size()] : EPrimitiveType::Integer};
    }
    return true;
}

bool CExpressionBuilder::OpenBracket(std::optional<SSubExpression>& aSubExpression)
{
    aSubExpression.reset();
    switch (mMode)
    {
    case EMode::ExpectOperand:
        mFirstNode.push_back(mNodes.size());
        return true;
    case EMode::ExpectArgumentsOpenBracket:
        mMode = EMode::ExpectArgument;
        aSubExpression = SSubExpression{mArgumentTypes.front()};
        return true;
    case EMode::ExpectArrayOpenBracket:
        mMode = EMode::ExpectSubscript;
        aSubExpression = SSubExpression{EPrimitiveType::Integer};
        return true;
    default:
        return false;
    }
}

bool CExpressionBuilder::CloseBracket()
{
    switch (mMode)
    {
    case EMode::ExpectOperator:
        if (mFirstNode.size() == 1)
        {
            return false;
        }
        // A type error inside the group is reported when the expression is finished. A +
        // after the group adds or concatenates by the group's type: ("a" = "b") + 1 adds.
        if (MarkNodeComplete(mFirstNode.back()))
        {
            mLastOperandType = mNodes[mFirstNode.back()].Type;
        }
        mFirstNode.pop_back();
        mPreviousVariable.reset();
        return true;
    case EMode::ExpectArgument:
        return CloseArguments();
    case EMode::ExpectSubscript:
        return CloseSubscripts();
    default:
        return false;
    }
}

bool CExpressionBuilder::CloseArguments()
{
    if (mNodes[mCurrentNode].Arguments.size() != mArgumentTypes.size())
    {
        return false;
    }
    mMode = EMode::ExpectOperator;
    return true;
}

bool CExpressionBuilder::CloseSubscripts()
{
    SExpressionNode& variable = mNodes[mCurrentNode];
    if (variable.Arguments.empty())
    {
        // a() stands for the whole array, and only on its own.
        if (mNodes.size() != 1)
        {
            return false;
        }
        variable.ArrayReference = true;
        variable.UpdateVariableType();
        mMode = EMode::ArrayReference;
        return true;
    }
    if (variable.Arguments.size() != mNumSubscripts)
    {
        return false;
    }
    mMode = EMode::ExpectOperator;
    if (variable.TargetType->Type() == EType::Record)
    {
        mPreviousVariable = mCurrentNode;
    }
    return true;
}

bool CExpressionBuilder::Value(CValue aValue)
{
    return AppendOperand(SExpressionNode::MakeValue(std::move(aValue)));
}

bool CExpressionBuilder::Variable(CTypePtr aType, Program::CNamePtr aName)
{
    const EType kind = aType->Type();
    const std::int32_t dimensions = kind == EType::Array ? aType->NumDimensions() : 1;
    if (!AppendOperand(SExpressionNode::MakeVariable(std::move(aName), std::move(aType))))
    {
        return false;
    }
    if (kind == EType::Array || kind == EType::ArrayReference)
    {
        mMode = EMode::ExpectArrayOpenBracket;
        mCurrentNode = mNodes.size() - 1;
        mNumSubscripts = static_cast<std::size_t>(dimensions);
    }
    else if (kind == EType::Record)
    {
        mPreviousVariable = mNodes.size() - 1;
    }
    return true;
}

void CExpressionBuilder::RecordOffset(CTypePtr aFieldType, std::int32_t aOffset)
{
    Util::Require(mPreviousVariable.has_value(), "a field is selected from a record just read");
    SExpressionNode& variable = mNodes[*mPreviousVariable];
    // Offsets are relative to the record selected so far, so a nested selection adds up.
    variable.RecordOffset += aOffset;
    variable.TargetType = std::move(aFieldType);
    variable.UpdateVariableType();
    mLastOperandType = variable.Type;
    if (variable.TargetType->Type() != EType::Record)
    {
        mPreviousVariable.reset();
    }
}

CTypePtr CExpressionBuilder::GetPreviousVariableType() const
{
    if (!mPreviousVariable || mMode != EMode::ExpectOperator)
    {
        return nullptr;
    }
    return mNodes[*mPreviousVariable].TargetType;
}

bool CExpressionBuilder::Plus()
{
    if (mMode != EMode::ExpectOperator)
    {
        return false;
    }
    return BinaryOperator(mLastOperandType == EPrimitiveType::String ? EBinaryOperator::Concatenate
                                                                     : EBinaryOperator::Add);
}

bool CExpressionBuilder::Minus()
{
    return mMode == EMode::ExpectOperator ? BinaryOperator(EBinaryOperator::Subtract)
                                          : UnaryOperator(EUnaryOperator::Negate);
}

bool CExpressionBuilder::BinaryOperator(EBinaryOperator aOperator)
{
    if (mMode != EMode::ExpectOperator || mTypeError)
    {
        return false;
    }
    mMode = EMode::ExpectOperand;
    mPreviousVariable.reset();
    // The new operator takes as its left operand everything from i on: it passes the
    // operators that bind less tightly (with their left operands) and stops at the
    // first one that binds at least as tightly, so equal levels associate to the left.
    const std::int32_t precedence = BinaryOperatorPrecedence(aOperator);
    std::size_t i = mFirstNode.back();
    while (i < mNodes.size())
    {
        const SExpressionNode& node = mNodes[i];
        if (node.Complete || node.NodeType != EExpressionNodeType::BinaryOperator ||
            BinaryOperatorPrecedence(node.BinaryOperator) >= precedence)
        {
            break;
        }
        i += 1 + static_cast<std::size_t>(mNodes[i + 1].SubtreeSize);
    }
    mNodes.insert(mNodes.begin() + static_cast<std::ptrdiff_t>(i), SExpressionNode::MakeBinaryOperator(aOperator));
    MarkNodeComplete(i + 1);
    return !mTypeError;
}

bool CExpressionBuilder::UnaryOperator(EUnaryOperator aOperator)
{
    if (mMode != EMode::ExpectOperand)
    {
        return false;
    }
    mNodes.push_back(SExpressionNode::MakeUnaryOperator(aOperator));
    mPreviousVariable.reset();
    return true;
}

bool CExpressionBuilder::AppendOperand(SExpressionNode aNode)
{
    if (mMode != EMode::ExpectOperand)
    {
        return false;
    }
    aNode.Complete = true;
    aNode.SubtreeSize = 1;
    mLastOperandType = aNode.Type;
    mNodes.push_back(std::move(aNode));
    mPreviousVariable.reset();
    mMode = EMode::ExpectOperator;
    return true;
}

bool CExpressionBuilder::MarkNodeComplete(std::size_t aIndex)
{
    Util::Require(aIndex < mNodes.size(), "an operator has its operands");
    if (mNodes[aIndex].Complete)
    {
        return true;
    }
    const std::size_t operand = aIndex + 1;
    if (!MarkNodeComplete(operand))
    {
        return false;
    }
    const std::int32_t operandSize = mNodes[operand].SubtreeSize;
    const EPrimitiveType operandType = *mNodes[operand].Type;
    std::int32_t size = 1 + operandSize;
    std::optional<EPrimitiveType> type;
    if (mNodes[aIndex].NodeType == EExpressionNodeType::BinaryOperator)
    {
        const std::size_t right = operand + static_cast<std::size_t>(operandSize);
        if (!MarkNodeComplete(right))
        {
            return false;
        }
        size += mNodes[right].SubtreeSize;
        type = BinaryOperatorResultType(mNodes[aIndex].BinaryOperator, operandType, *mNodes[right].Type);
        if (type && SimplifyBinaryOperator(aIndex, *type))
        {
            return true;
        }
    }
    else
    {
        type = UnaryOperatorResultType(mNodes[aIndex].UnaryOperator, operandType);
        if (type && SimplifyUnaryOperator(aIndex))
        {
            return true;
        }
    }
    if (!type)
    {
        mTypeError = true;
        return false;
    }
    SExpressionNode& node = mNodes[aIndex];
    node.Type = type;
    node.SubtreeSize = size;
    node.Complete = true;
    return true;
}

bool CExpressionBuilder::SimplifyBinaryOperator(std::size_t aIndex, EPrimitiveType aResultType)
{
    const SExpressionNode& left = mNodes[aIndex + 1];
    if (left.NodeType != EExpressionNodeType::Value || aIndex + 2 >= mNodes.size() ||
        mNodes[aIndex + 2].NodeType != EExpressionNodeType::Value)
    {
        return false;
    }
    // A failing operation (overflow, division by 0) is left for the run time, which
    // reports it with its position.
    std::optional<CValue> result =
        mEvaluator.BinaryOperator(left.Value, mNodes[aIndex + 2].Value, mNodes[aIndex].BinaryOperator, aResultType);
    if (!result)
    {
        return false;
    }
    mNodes[aIndex] = SExpressionNode::MakeValue(std::move(*result));
    mNodes[aIndex].Complete = true;
    mNodes[aIndex].SubtreeSize = 1;
    const auto first = mNodes.begin() + static_cast<std::ptrdiff_t>(aIndex + 1);
    mNodes.erase(first, first + 2);
    return true;
}

bool CExpressionBuilder::SimplifyUnaryOperator(std::size_t aIndex)
{
    const SExpressionNode& operand = mNodes[aIndex + 1];
    if (operand.NodeType != EExpressionNodeType::Value)
    {
        return false;
    }
    std::optional<CValue> result = mEvaluator.UnaryOperator(mNodes[aIndex].UnaryOperator, operand.Value);
    if (!result)
    {
        return false;
    }
    mNodes[aIndex] = SExpressionNode::MakeValue(std::move(*result));
    mNodes[aIndex].Complete = true;
    mNodes[aIndex].SubtreeSize = 1;
    mNodes.erase(mNodes.begin() + static_cast<std::ptrdiff_t>(aIndex + 1));
    return true;
}

Program::CUnitPtr CExpressionBuilder::MakeUnit(const SExpressionNode& aNode) const
{
    switch (aNode.NodeType)
    {
    case EExpressionNodeType::BinaryOperator:
        return std::make_shared<Program::CBinaryOperatorUnit>(aNode.BinaryOperator, *aNode.Type);
    case EExpressionNodeType::BuiltinFunction:
        return std::make_shared<Program::CBuiltinFunctionUnit>(aNode.Function, aNode.Arguments);
    case EExpressionNodeType::UnaryOperator:
        return std::make_shared<Program::CUnaryOperatorUnit>(aNode.UnaryOperator, *aNode.Type);
    case EExpressionNodeType::UserFunction:
        return std::make_shared<Program::CUserFunctionUnit>(*aNode.FunctionName, aNode.ProcedureIndex,
                                                            aNode.Arguments);
    case EExpressionNodeType::Value:
        return std::make_shared<Program::CValueUnit>(aNode.Value);
    case EExpressionNodeType::Variable:
        return std::make_shared<Program::CVariableUnit>(aNode.Name, aNode.VariableType, aNode.TargetType,
                                                        aNode.Arguments, aNode.RecordOffset, aNode.ArrayReference,
                                                        aNode.Reference);
    }
    Util::Require(false, "every node kind becomes a unit");
    return nullptr;
}

} // namespace QBasic::Parser
