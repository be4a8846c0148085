#pragma once

#include "qbasic/Program/Expressions/SBuiltinFunctionInfo.h"
#include "qbasic/Parser/Expressions/SExpressionNode.h"
#include "qbasic/Program/COperators.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/CExpression.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace QBasic::Parser
{

// Builds one expression (the whole expression, or one argument or subscript) from the
// operands and operators offered one at a time. Nodes are kept in arrival order and
// linked into a tree, written out in prefix order when the expression is finished; each
// binary operator is placed by precedence when it arrives, in time independent of the
// expression's length, every operator is typed as soon as its operands are complete,
// and operators over constants are folded by the dialect's operators so that constant
// expressions end as a single value.
class CExpressionBuilder
{
public:
    enum class EMode : std::int32_t
    {
        ArrayReference = 0,             // the expression is a whole array; nothing more fits
        ExpectOperand = 1,              // a value, variable, function, unary operator or ( fits
        ExpectOperator = 2,             // a binary operator or ) fits
        ExpectArgumentsOpenBracket = 3, // a function with arguments waits for its (
        ExpectArgument = 4,             // an argument sub-expression is being read
        ExpectArrayOpenBracket = 5,     // an array waits for its (
        ExpectSubscript = 6,            // a subscript sub-expression is being read
    };

    // An argument or subscript that is about to be read, as its own expression.
    struct SSubExpression
    {
        // The type its value converts to; none keeps a number in its own type.
        std::optional<Program::EPrimitiveType> ResultType;
    };

    // aResultType is the type the finished expression converts to; none keeps its own.
    explicit CExpressionBuilder(std::optional<Program::EPrimitiveType> aResultType);

    bool IsEmpty() const { return mNodes.empty() && mMode == EMode::ExpectOperand; }
    // The expression is complete: an operand last and no parenthesis group open.
    bool IsValid() const;
    // The argument that a closing parenthesis ends now is the last of a function that
    // takes it by reference.
    bool TakeArgumentReference() const;
    // Finishes the expression; with aReference a lone variable designates its storage.
    // Null when an operator has no type for its operands or the result cannot convert.
    Program::CExpressionPtr GetExpression(bool aReference);

    bool BuiltinFunction(const Program::SBuiltinFunctionInfo& aFunction);
    // aProcedureIndex: the FUNCTION's index in the program.
    bool UserFunction(Program::CIdentifier aName, std::int32_t aProcedureIndex, Program::EPrimitiveType aType,
                      std::vector<Program::EPrimitiveType> aArgumentTypes);
    // Adds a finished argument or subscript; aNext receives the one that may follow, or
    // nothing when the list is full. False for a surplus one, or for one that is no number
    // where a number of any type is read (HasTypeError()).
    bool Expression(std::optional<SSubExpression>& aNext, Program::CExpressionPtr aExpression);
    // aSubExpression receives the sub-expression the parenthesis starts (an argument or
    // subscript), or nothing for a grouping parenthesis.
    bool OpenBracket(std::optional<SSubExpression>& aSubExpression);
    bool CloseBracket();
    bool Value(Program::CValue aValue);
    bool IsVariableValid() const { return mMode == EMode::ExpectOperand; }
    bool Variable(Program::CTypePtr aType, Program::CNamePtr aName);
    // Selects a field of the record variable or element just read.
    void RecordOffset(Program::CTypePtr aFieldType, std::int32_t aOffset);
    // The record type of the variable or element just read, when a field may follow.
    Program::CTypePtr GetPreviousVariableType() const;
    bool Plus();
    bool Minus();
    bool BinaryOperator(Program::EBinaryOperator aOperator);
    bool UnaryOperator(Program::EUnaryOperator aOperator);

    bool HasTypeError() const { return mTypeError; }
    // Open parenthesis groups plus unary operators waiting for their operand: how deeply
    // the expression read so far is nested.
    std::size_t NestingDepth() const { return mNesting; }
    // GetExpression refused a variable by reference whose numeric type is not the
    // one asked for.
    bool HasReferenceMismatch() const { return mReferenceMismatch; }

private:
    // One parenthesis level; the first is the whole expression.
    struct SGroup
    {
        std::size_t Root = SExpressionNode::NoNode; // the top node of the group's tree
        // The operators of the group still waiting for an operand, outermost first: the
        // first is the root, and each one fills the last operand slot of the one before.
        // Binary operators on it bind ever tighter and unary ones come after them, so a
        // new binary operator passes at most one per precedence level.
        std::vector<std::size_t> Spine;
    };

    bool AppendOperand(SExpressionNode aNode);
    // Puts a node in the open operand slot of the innermost group.
    void Attach(std::size_t aNode);
    // The open operand slot of an operator on a spine.
    std::size_t& OpenSlot(std::size_t aOperator);
    // Drops the spine's operators from aSize on, which now belong to a complete operand.
    void TruncateSpine(SGroup& aGroup, std::size_t aSize);
    bool StartFunction(SExpressionNode aNode,
                       std::vector<std::optional<Program::EPrimitiveType>> aArgumentTypes, bool aReference,
                       bool aIntegralResultKeepsType);
    bool CloseArguments();
    bool CloseSubscripts();
    // Completes the subtree at aIndex (typing and folding it); false on a type error.
    // Recurses only into operators still on a spine, so its depth stays below the
    // nesting limit.
    bool MarkNodeComplete(std::size_t aIndex);
    bool SimplifyBinaryOperator(std::size_t aIndex, Program::EPrimitiveType aResultType);
    bool SimplifyUnaryOperator(std::size_t aIndex);
    // The units of the finished tree, in prefix order.
    std::vector<Program::CUnitPtr> MakeUnits() const;
    Program::CUnitPtr MakeUnit(const SExpressionNode& aNode) const;

    Program::COperators mOperators;                      // folds operators over constants
    std::optional<Program::EPrimitiveType> mResultType;  // the type the expression converts to
    EMode mMode = EMode::ExpectOperand;                  // what may come next
    std::vector<SExpressionNode> mNodes;                 // every node, in arrival order
    std::vector<SGroup> mGroups{1};                      // the open parenthesis groups, outermost first
    std::size_t mNesting = 0;                            // NestingDepth
    std::size_t mCurrentNode = 0; // the function or array whose list is being read
    // The declared argument types of that function; none for a number kept in its own type.
    std::vector<std::optional<Program::EPrimitiveType>> mArgumentTypes;
    std::size_t mNumSubscripts = 0;        // the subscripts that array expects
    bool mTakeArgumentReference = false;   // that function takes its last argument by reference
    bool mIntegralResultKeepsType = false; // its INTEGER or LONG argument types its result
    // The record variable or element just read, waiting for a possible field selection.
    std::optional<std::size_t> mPreviousVariable;
    // The type of the operand read last: + after a STRING is a concatenation.
    std::optional<Program::EPrimitiveType> mLastOperandType;
    bool mTypeError = false;         // an operator could not be typed
    bool mReferenceMismatch = false; // a variable by reference has another numeric type
};

} // namespace QBasic::Parser
