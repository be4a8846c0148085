/*
 * Factory functions build each kind of expression node with only the fields that kind uses and
 * leave the rest at their defaults. UpdateVariableType derives a variable node's type from what
 * the node designates.
 */
#include "qbasic/Parser/Expressions/SExpressionNode.h"

namespace QBasic::Parser
{

using Program::EPrimitiveType;
using Program::EType;

SExpressionNode SExpressionNode::MakeBinaryOperator(Program::EBinaryOperator aOperator)
{
    SExpressionNode node;
    node.NodeType = EExpressionNodeType::BinaryOperator;
    node.BinaryOperator = aOperator;
    return node;
}

SExpressionNode SExpressionNode::MakeUnaryOperator(Program::EUnaryOperator aOperator)
{
    SExpressionNode node;
    node.NodeType = EExpressionNodeType::UnaryOperator;
    node.UnaryOperator = aOperator;
    return node;
}

SExpressionNode SExpressionNode::MakeBuiltinFunction(Program::EBuiltinFunction aFunction,
                                                     EPrimitiveType aResultType)
{
    SExpressionNode node;
    node.NodeType = EExpressionNodeType::BuiltinFunction;
    node.Function = aFunction;
    node.Type = aResultType;
    return node;
}

SExpressionNode SExpressionNode::MakeUserFunction(Program::CIdentifier aName, std::int32_t aProcedureIndex,
                                                  EPrimitiveType aResultType)
{
    SExpressionNode node;
    node.NodeType = EExpressionNodeType::UserFunction;
    node.FunctionName = std::move(aName);
    node.ProcedureIndex = aProcedureIndex;
    node.Type = aResultType;
    return node;
}

SExpressionNode SExpressionNode::MakeValue(Program::CValue aValue)
{
    SExpressionNode node;
    node.NodeType = EExpressionNodeType::Value;
    // The type is read before aValue is moved into the node.
    node.Type = aValue.Type();
    node.Value = std::move(aValue);
    return node;
}

SExpressionNode SExpressionNode::MakeVariable(Program::CNamePtr aName, Program::CTypePtr aType)
{
    SExpressionNode node;
    node.NodeType = EExpressionNodeType::Variable;
    node.Name = std::move(aName);
    // For an array or array reference the node designates an element, so TargetType is the element
    // type; aType must not be null and is moved only after this use.
    node.TargetType = aType->Type() == EType::Array || aType->Type() == EType::ArrayReference ? aType->SubType()
                                                                                               : aType;
    node.VariableType = std::move(aType);
    node.UpdateVariableType();
    return node;
}

void SExpressionNode::UpdateVariableType()
{
    // ArrayReference is tested first, so a whole array of records is typed ArrayReference, not
    // Reference; this must run again whenever TargetType or ArrayReference changes.
    if (ArrayReference)
    {
        Type = EPrimitiveType::ArrayReference;
    }
    else if (TargetType->Type() == EType::Record)
    {
        Type = EPrimitiveType::Reference;
    }
    else
    {
        Type = TargetType->PrimitiveType();
    }
}

} // namespace QBasic::Parser
