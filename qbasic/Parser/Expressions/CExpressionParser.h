#pragma once

#include "qbasic/Parser/Expressions/CExpressionBuilder.h"

#include <optional>
#include <string_view>
#include <vector>

namespace QBasic::Parser
{

// Reads one expression from the tokens the statement parser offers. It keeps one
// builder per open argument or subscript list, so that each argument and subscript
// becomes its own expression, and routes every symbol and keyword to the right one.
class CExpressionParser
{
public:
    explicit CExpressionParser(std::optional<Program::EPrimitiveType> aResultType);

    // Only the whole expression is open and it is complete.
    bool IsValid() const;
    // Requires IsValid(); null when the expression's type does not fit.
    Program::CExpressionPtr GetExpression(bool aReference);
    // An argument or subscript could not take its declared type: the expression stopped
    // on a type mismatch rather than on a token it could not use.
    bool HasTypeMismatch() const { return mTypeMismatch; }
    // The mismatch is a variable by reference of another numeric type (a FUNCTION's
    // last argument), in the sub-expression open at Depth().
    bool HasReferenceMismatch() const { return mReferenceMismatch; }
    // The open argument and subscript lists: 0 while the whole expression is read.
    std::size_t Depth() const { return mStates.size() - 1; }
    // How many arguments and subscripts have been started so far: it changes with the
    // token that starts one, an opening parenthesis or a comma.
    std::size_t SubExpressionsStarted() const { return mSubExpressionsStarted; }
    // The expression read so far nests deeper than MaxNesting: open argument and
    // subscript lists, parenthesis groups and unary operators waiting for an operand,
    // all counted together.
    bool TooDeep() const { return mOuterNesting + Top().NestingDepth() > MaxNesting; }

    // Completing operators, evaluating argument lists and releasing a compiled
    // expression all recurse once per level, so the depth is bounded to keep each of
    // them far from the end of the host's stack; real programs nest a few levels.
    static constexpr std::size_t MaxNesting = 256;

    // Every operation that takes a token returns true when the token was accepted.
    // A FUNCTION of the program; aProcedureIndex is its index in the program.
    bool Function(Program::CIdentifier aName, std::int32_t aProcedureIndex, Program::EPrimitiveType aType,
                  std::vector<Program::EPrimitiveType> aArgumentTypes);
    // A symbol or keyword: parentheses, commas, operators, built-in functions, TIMER.
    bool Symbol(std::string_view aSymbol);
    bool Value(Program::CValue aValue);
    bool IsVariableValid() const { return Top().IsVariableValid(); }
    bool Variable(Program::CTypePtr aType, Program::CNamePtr aName);
    void RecordOffset(Program::CTypePtr aFieldType, std::int32_t aOffset);
    Program::CTypePtr GetPreviousVariableType() const { return Top().GetPreviousVariableType(); }

private:
    CExpressionBuilder& Top() { return mStates.back(); }
    const CExpressionBuilder& Top() const { return mStates.back(); }
    void Push(std::optional<Program::EPrimitiveType> aResultType);
    void Pop();

    bool OpenBracket();
    bool CloseBracket();
    bool Comma();
    // Finishes the top sub-expression and hands it to its parent; false when it does
    // not fit there.
    bool PopSubExpression(bool aReference, std::optional<CExpressionBuilder::SSubExpression>& aNext);

    std::optional<Program::EPrimitiveType> mResultType; // the whole expression's type
    std::vector<CExpressionBuilder> mStates;            // the whole expression, then each open list
    std::size_t mSubExpressionsStarted = 0;             // SubExpressionsStarted
    // The nesting of every builder below the top one, plus one for each of their lists.
    std::size_t mOuterNesting = 0;
    bool mTypeMismatch = false;      // a sub-expression did not fit its type
    bool mReferenceMismatch = false; // ... because it was a variable of another type
};

} // namespace QBasic::Parser
