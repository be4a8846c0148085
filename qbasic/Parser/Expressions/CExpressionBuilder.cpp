/*
 * Receives one operand or operator per call from the expression parser, appends it to a node list
 * and links it into a tree for each open parenthesis group, with mMode deciding which call fits
 * next. A function or array then takes its argument or subscript list as finished sub-expressions:
 * OpenBracket starts the list, Expression adds each one and CloseBracket ends it. Operators are
 * typed, and folded when their operands are constants, as soon as a later operator, a closing
 * parenthesis or GetExpression completes them. GetExpression then checks the result type and
 * writes the tree out as units.
 */
#include "qbasic/Parser/Expressions/CExpressionBuilder.h"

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

CExpressionBuilder::CExpressionBuilder(std::optional<EPrimitiveType> aResultType) : mResultType(aResultType)
{
}

// ArrayReference is valid although it is not ExpectOperator, because CloseSubscripts only enters
// it when the array is the sole node and no group is open.
bool CExpressionBuilder::IsValid() const
{
    return mMode == EMode::ArrayReference ||
           (mMode == EMode::ExpectOperator && !mNodes.empty() && mGroups.size() == 1);
}

// The argument being read is the function's last exactly when one slot remains after those stored:
// with three argument types and two stored, 2 + 1 == 3.
bool CExpressionBuilder::TakeArgumentReference() const
{
    return mMode == EMode::ExpectArgument && mTakeArgumentReference &&
           mNodes[mCurrentNode].Arguments.size() + 1 == mArgumentTypes.size();
}

CExpressionPtr CExpressionBuilder::GetExpression(bool aReference)
{
    Util::Require(IsValid(), "only a complete expression is finished");
    const std::size_t root = mGroups.front().Root;
    // Completing the root types the operators still on the spine. mTypeError also covers a failure
    // inside a closed group, or an argument that was no number; both were only recorded when they
    // happened.
    if (!MarkNodeComplete(root) || mTypeError)
    {
        return nullptr;
    }
    // A variable at the root is the whole expression.
    SExpressionNode& first = mNodes[root];
    // Only a lone variable is marked to designate its storage, not a variable inside a larger
    // expression and not a whole array a().
    if (aReference && first.NodeType == EExpressionNodeType::Variable && !first.ArrayReference)
    {
        first.Reference = true;
    }
    // Without a requested type, the expression keeps the type of its root.
    const EPrimitiveType resultType = mResultType.value_or(*first.Type);
    if (!CanConvert(*first.Type, resultType))
    {
        return nullptr;
    }
    // A variable passed by reference becomes the parameter itself, whose writes have
    // the parameter's width: a number of another type cannot be shared that way.
    if (first.Reference && IsNumericType(resultType) && *first.Type != resultType)
    {
        // For example, an INTEGER variable asked for as LONG is refused here, while a STRING
        // variable passes because only numbers are checked.
        mReferenceMismatch = true;
        return nullptr;
    }
    return std::make_shared<Program::CExpression>(MakeUnits(), resultType);
}

std::vector<Program::CUnitPtr> CExpressionBuilder::MakeUnits() const
{
    std::vector<Program::CUnitPtr> units;
    // Folded operands stay in mNodes, so the node count bounds the number of units.
    units.reserve(mNodes.size());
    // Each operator before its operands, the left one first.
    std::vector<std::size_t> pending{mGroups.front().Root};
    // An explicit stack takes the place of recursion. The second operand is pushed before the
    // first, so the first is popped and written first: a + b * c, unfolded, gives +, a, *, b, c.
    // Functions and variables are leaves whose lists are already finished expressions.
    while (!pending.empty())
    {
        const SExpressionNode& node = mNodes[pending.back()];
        pending.pop_back();
        units.push_back(MakeUnit(node));
        if (node.NodeType == EExpressionNodeType::BinaryOperator)
        {
            pending.push_back(node.Second);
        }
        if (node.NodeType == EExpressionNodeType::BinaryOperator ||
            node.NodeType == EExpressionNodeType::UnaryOperator)
        {
            pending.push_back(node.First);
        }
    }
    return units;
}

bool CExpressionBuilder::BuiltinFunction(const Program::SBuiltinFunctionInfo& aFunction)
{
    // The argument types, the by-reference flag and whether an integral argument types the result
    // all come from the builtin's description; an empty argument type reads a number in its own
    // type.
    return StartFunction(SExpressionNode::MakeBuiltinFunction(aFunction.Function, aFunction.ResultType),
                         {aFunction.Arguments.begin(), aFunction.Arguments.end()}, aFunction.ReferenceArgument,
                         aFunction.IntegralResultKeepsType);
}

// Every argument of a FUNCTION has a declared type, so the untyped-number path of Expression never
// applies and the result type never follows an argument.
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
    // The function node is an operand, so it is accepted only where an operand fits. A function
    // without arguments is complete at once and leaves the builder expecting an operator.
    if (!AppendOperand(std::move(aNode)))
    {
        return false;
    }
    if (!aArgumentTypes.empty())
    {
        // With arguments, the node's list is filled later, and mCurrentNode and the flags below
        // describe it until the list closes. The empty case never sets this mode, so OpenBracket's
        // mArgumentTypes.front() always has an element.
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
    // Finished sub-expressions are added only between a list's ( and its ).
    if (mMode != EMode::ExpectArgument && mMode != EMode::ExpectSubscript)
    {
        return false;
    }
    const std::size_t limit = mMode == EMode::ExpectArgument ? mArgumentTypes.size() : mNumSubscripts;
    std::vector<CExpressionPtr>& list = mNodes[mCurrentNode].Arguments;
    // A surplus argument or subscript is refused, such as a third subscript for a two-dimensional
    // array.
    if (list.size() >= limit)
    {
        return false;
    }
    // An argument with no declared type takes any numeric type.
    if (mMode == EMode::ExpectArgument && !mArgumentTypes[list.size()])
    {
        // A number of any type, read as it is.
        const EPrimitiveType type = aExpression->ResultType();
        if (!IsNumericType(type))
        {
            mTypeError = true;
            return false;
        }
        // With a LONG argument, for example, the function node becomes LONG, while a SINGLE
        // argument leaves the declared result type. mLastOperandType follows, so a later + sees
        // the node's type.
        if (mIntegralResultKeepsType && type != EPrimitiveType::Single)
        {
            mNodes[mCurrentNode].Type = type;
            mLastOperandType = type;
        }
    }
    list.push_back(std::move(aExpression));
    if (list.size() < limit)
    {
        // The next argument takes its declared type, and every subscript converts to INTEGER. When
        // the list is full, aNext stays empty and only ) may follow.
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
        // A grouping parenthesis opens a new group, whose tree is later attached as a single
        // operand of the enclosing group.
        mGroups.emplace_back();
        ++mNesting;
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
        // A ( right after an operand, or while a list is being read, fits nowhere.
        return false;
    }
}

bool CExpressionBuilder::CloseBracket()
{
    switch (mMode)
    {
    case EMode::ExpectOperator:
    {
        // With no inner group open, a ) is refused.
        if (mGroups.size() == 1)
        {
            return false;
        }
        // A type error inside the group is reported when the expression is finished. A +
        // after the group adds or concatenates by the group's type: ("a" = "b") + 1 adds.
        const std::size_t root = mGroups.back().Root;
        if (MarkNodeComplete(root))
        {
            mLastOperandType = mNodes[root].Type;
        }
        // Emptying the spine releases the nesting counted for its unary operators; the group's own
        // level is released just below.
        TruncateSpine(mGroups.back(), 0);
        mGroups.pop_back();
        --mNesting;
        // The group's tree fills the enclosing group's open slot as one operand, even when
        // completing it failed.
        Attach(root);
        // A field cannot be selected from a parenthesised record.
        mPreviousVariable.reset();
        return true;
    }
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
    // Every declared argument is required: with two argument types and one argument read, the ) is
    // refused.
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
        // a() stands for the whole array, and only on its own: not inside parentheses either,
        // which would leave a group open with nothing that could close it.
        if (mNodes.size() != 1 || mGroups.size() != 1)
        {
            return false;
        }
        // The whole array is the only node, and ArrayReference mode refuses anything that follows.
        variable.ArrayReference = true;
        variable.UpdateVariableType();
        mMode = EMode::ArrayReference;
        return true;
    }
    // An element needs exactly one subscript per dimension.
    if (variable.Arguments.size() != mNumSubscripts)
    {
        return false;
    }
    mMode = EMode::ExpectOperator;
    if (variable.TargetType->Type() == EType::Record)
    {
        // An element whose TargetType is a record may take a field selection next, as a record
        // variable can in Variable.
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
    // The kind and dimensions are read before aType is moved into the node; a variable of
    // ArrayReference kind expects one subscript.
    const std::int32_t dimensions = kind == EType::Array ? aType->NumDimensions() : 1;
    if (!AppendOperand(SExpressionNode::MakeVariable(std::move(aName), std::move(aType))))
    {
        return false;
    }
    if (kind == EType::Array || kind == EType::ArrayReference)
    {
        // An array name must be followed by ( and either one subscript per dimension or none for
        // the whole array.
        mMode = EMode::ExpectArrayOpenBracket;
        mCurrentNode = mNodes.size() - 1;
        mNumSubscripts = static_cast<std::size_t>(dimensions);
    }
    else if (kind == EType::Record)
    {
        // This is set after AppendOperand, because AppendOperand clears mPreviousVariable for
        // every new operand.
        mPreviousVariable = mNodes.size() - 1;
    }
    return true;
}

void CExpressionBuilder::RecordOffset(CTypePtr aFieldType, std::int32_t aOffset)
{
    Util::Require(mPreviousVariable.has_value(), "a field is selected from a record just read");
    // Each selection updates the same variable node: a field at offset 4 within a field at offset
    // 8 leaves RecordOffset at 12.
    SExpressionNode& variable = mNodes[*mPreviousVariable];
    // Offsets are relative to the record selected so far, so a nested selection adds up.
    variable.RecordOffset += aOffset;
    variable.TargetType = std::move(aFieldType);
    variable.UpdateVariableType();
    // After a STRING field, a + then concatenates.
    mLastOperandType = variable.Type;
    if (variable.TargetType->Type() != EType::Record)
    {
        // Only a field that is itself a record can take a further selection.
        mPreviousVariable.reset();
    }
}

CTypePtr CExpressionBuilder::GetPreviousVariableType() const
{
    // An array still waiting for its subscripts has no element to select from, so nothing is
    // returned outside ExpectOperator mode.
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
    // The choice rests on the operand read last: after a$ the + concatenates, and after a number
    // it adds. A type error surfaces when the operator is completed.
    return BinaryOperator(mLastOperandType == EPrimitiveType::String ? EBinaryOperator::Concatenate
                                                                     : EBinaryOperator::Add);
}

bool CExpressionBuilder::Minus()
{
    // After an operand, - subtracts. Anywhere else it negates, which UnaryOperator refuses unless
    // an operand fits.
    return mMode == EMode::ExpectOperator ? BinaryOperator(EBinaryOperator::Subtract)
                                          : UnaryOperator(EUnaryOperator::Negate);
}

bool CExpressionBuilder::BinaryOperator(EBinaryOperator aOperator)
{
    // Once a type error is recorded, no further operator is accepted.
    if (mMode != EMode::ExpectOperator || mTypeError)
    {
        return false;
    }
    mMode = EMode::ExpectOperand;
    mPreviousVariable.reset();
    // The new operator passes the waiting operators that bind less tightly and takes as
    // its left operand the first one that binds at least as tightly (so equal levels
    // associate to the left) or a unary one, with everything after it; past them all,
    // it takes the operand just read.
    const std::int32_t precedence = BinaryOperatorPrecedence(aOperator);
    SGroup& group = mGroups.back();
    std::size_t passed = 0;
    // Take * as binding tighter than +. After a + b the spine is [+]; a * passes the +, takes b as
    // its left operand and fills the +'s second slot, giving [+, *]. A later operator at the +'s
    // level stops at the + at once and takes the whole a + b * c tree from the root.
    while (passed < group.Spine.size())
    {
        const SExpressionNode& node = mNodes[group.Spine[passed]];
        if (node.NodeType != EExpressionNodeType::BinaryOperator ||
            BinaryOperatorPrecedence(node.BinaryOperator) >= precedence)
        {
            break;
        }
        ++passed;
    }
    const std::size_t parent = passed == 0 ? SExpressionNode::NoNode : group.Spine[passed - 1];
    const std::size_t left = parent == SExpressionNode::NoNode ? group.Root : OpenSlot(parent);
    TruncateSpine(group, passed);
    // The left operand can gain nothing more, so it is typed and folded here. A failure sets
    // mTypeError, which makes this call return false.
    MarkNodeComplete(left);
    mNodes.push_back(SExpressionNode::MakeBinaryOperator(aOperator));
    const std::size_t index = mNodes.size() - 1;
    mNodes[index].First = left;
    (parent == SExpressionNode::NoNode ? group.Root : OpenSlot(parent)) = index;
    // The new operator now waits for its second operand.
    group.Spine.push_back(index);
    return !mTypeError;
}

bool CExpressionBuilder::UnaryOperator(EUnaryOperator aOperator)
{
    if (mMode != EMode::ExpectOperand)
    {
        return false;
    }
    // A unary operator fills the current open slot, and its own First becomes the open slot for
    // the operand that follows; the mode stays ExpectOperand.
    mNodes.push_back(SExpressionNode::MakeUnaryOperator(aOperator));
    const std::size_t index = mNodes.size() - 1;
    Attach(index);
    mGroups.back().Spine.push_back(index);
    // Each waiting unary operator counts as one nesting level until TruncateSpine removes it.
    ++mNesting;
    mPreviousVariable.reset();
    return true;
}

bool CExpressionBuilder::AppendOperand(SExpressionNode aNode)
{
    if (mMode != EMode::ExpectOperand)
    {
        return false;
    }
    // Leaf operands are complete on arrival, so MarkNodeComplete stops at them.
    aNode.Complete = true;
    mLastOperandType = aNode.Type;
    mNodes.push_back(std::move(aNode));
    Attach(mNodes.size() - 1);
    mPreviousVariable.reset();
    mMode = EMode::ExpectOperator;
    return true;
}

void CExpressionBuilder::Attach(std::size_t aNode)
{
    SGroup& group = mGroups.back();
    // The open slot is the group root while the group's spine is empty, and otherwise the open
    // slot of its last waiting operator.
    std::size_t& slot = group.Spine.empty() ? group.Root : OpenSlot(group.Spine.back());
    Util::Require(slot == SExpressionNode::NoNode, "an operand fills an empty slot");
    slot = aNode;
}

std::size_t& CExpressionBuilder::OpenSlot(std::size_t aOperator)
{
    SExpressionNode& node = mNodes[aOperator];
    // A binary operator's first slot is filled when it is created, so only its second slot can be
    // open.
    return node.NodeType == EExpressionNodeType::BinaryOperator ? node.Second : node.First;
}

void CExpressionBuilder::TruncateSpine(SGroup& aGroup, std::size_t aSize)
{
    // Only unary operators count toward mNesting; binary operators on the spine do not.
    for (std::size_t i = aSize; i < aGroup.Spine.size(); ++i)
    {
        if (mNodes[aGroup.Spine[i]].NodeType == EExpressionNodeType::UnaryOperator)
        {
            --mNesting;
        }
    }
    aGroup.Spine.resize(aSize);
}

bool CExpressionBuilder::MarkNodeComplete(std::size_t aIndex)
{
    Util::Require(aIndex < mNodes.size(), "an operator has its operands");
    // A complete node, either a leaf or an operator finished earlier, stops the recursion.
    if (mNodes[aIndex].Complete)
    {
        return true;
    }
    const std::size_t first = mNodes[aIndex].First;
    if (!MarkNodeComplete(first))
    {
        return false;
    }
    const EPrimitiveType firstType = *mNodes[first].Type;
    std::optional<EPrimitiveType> type;
    if (mNodes[aIndex].NodeType == EExpressionNodeType::BinaryOperator)
    {
        const std::size_t second = mNodes[aIndex].Second;
        if (!MarkNodeComplete(second))
        {
            return false;
        }
        // The result type comes from the operator and both operand types; having none means the
        // operator has no meaning for those types.
        type = BinaryOperatorResultType(mNodes[aIndex].BinaryOperator, firstType, *mNodes[second].Type);
        // When both operands are constants and the operation succeeds, the node becomes a value.
        // Operands are completed first, so constants fold bottom up: in 1 + 2 + x, the first +
        // folds to one value when the second + arrives.
        if (type && SimplifyBinaryOperator(aIndex, *type))
        {
            return true;
        }
    }
    else
    {
        type = UnaryOperatorResultType(mNodes[aIndex].UnaryOperator, firstType);
        if (type && SimplifyUnaryOperator(aIndex))
        {
            return true;
        }
    }
    // A missing type sets mTypeError, which BinaryOperator and GetExpression then report.
    if (!type)
    {
        mTypeError = true;
        return false;
    }
    SExpressionNode& node = mNodes[aIndex];
    node.Type = type;
    node.Complete = true;
    return true;
}

bool CExpressionBuilder::SimplifyBinaryOperator(std::size_t aIndex, EPrimitiveType aResultType)
{
    const SExpressionNode& node = mNodes[aIndex];
    const SExpressionNode& left = mNodes[node.First];
    const SExpressionNode& right = mNodes[node.Second];
    if (left.NodeType != EExpressionNodeType::Value || right.NodeType != EExpressionNodeType::Value)
    {
        return false;
    }
    // A failing operation (overflow, division by 0) is left for the run time, which
    // reports it with its position.
    std::optional<CValue> result =
        mOperators.Binary(left.Value, right.Value, node.BinaryOperator, aResultType);
    if (!result)
    {
        return false;
    }
    // The operands stay behind, unreachable from the tree.
    mNodes[aIndex] = SExpressionNode::MakeValue(std::move(*result));
    mNodes[aIndex].Complete = true;
    return true;
}

bool CExpressionBuilder::SimplifyUnaryOperator(std::size_t aIndex)
{
    const SExpressionNode& operand = mNodes[mNodes[aIndex].First];
    if (operand.NodeType != EExpressionNodeType::Value)
    {
        return false;
    }
    std::optional<CValue> result = mOperators.Unary(mNodes[aIndex].UnaryOperator, operand.Value);
    if (!result)
    {
        return false;
    }
    mNodes[aIndex] = SExpressionNode::MakeValue(std::move(*result));
    mNodes[aIndex].Complete = true;
    return true;
}

Program::CUnitPtr CExpressionBuilder::MakeUnit(const SExpressionNode& aNode) const
{
    switch (aNode.NodeType)
    {
    case EExpressionNodeType::BinaryOperator:
        // Operator units carry the type set in MarkNodeComplete, and function and variable units
        // carry their finished argument or subscript expressions.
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
    // The switch names every node kind, so this line is reached only with a value outside the
    // enumeration.
    Util::Require(false, "every node kind becomes a unit");
    return nullptr;
}

} // namespace QBasic::Parser
