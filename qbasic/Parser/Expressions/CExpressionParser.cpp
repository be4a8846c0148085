/*
 * Turns a stream of tokens into one expression by keeping a stack of expression builders: the
 * bottom one reads the whole expression, and each argument or subscript list that a parenthesis
 * opens pushes another builder for its current element. Symbol routes brackets and commas to the
 * stack logic and every other token to the top builder. A comma or closing bracket finishes the
 * top element, pops it and hands the result to its parent, which says what comes next. Callers
 * feed tokens until IsValid, then call GetExpression.
 */
#include "qbasic/Parser/Expressions/CExpressionParser.h"

#include "qbasic/Parser/Expressions/OperatorRules.h"
#include "util/Contracts.h"

namespace QBasic::Parser
{

using Program::EPrimitiveType;

CExpressionParser::CExpressionParser(std::optional<EPrimitiveType> aResultType) : mResultType(aResultType)
{
    Push(mResultType);
}

void CExpressionParser::Push(std::optional<EPrimitiveType> aResultType)
{
    if (!mStates.empty())
    {
        // Keeps mOuterNesting equal to the sum, over every builder below the new top, of its
        // nesting depth plus one for its list, so TooDeep only has to add the top's own depth.
        mOuterNesting += Top().NestingDepth() + 1;
        ++mSubExpressionsStarted;
    }
    mStates.emplace_back(aResultType);
}

void CExpressionParser::Pop()
{
    mStates.pop_back();
    // Subtracts what Push added for the builder that is on top again.
    mOuterNesting -= Top().NestingDepth() + 1;
}

bool CExpressionParser::IsValid() const
{
    return mStates.size() == 1 && Top().IsValid();
}

Program::CExpressionPtr CExpressionParser::GetExpression(bool aReference)
{
    Util::Require(IsValid(), "only a complete expression is finished");
    Program::CExpressionPtr expression = Top().GetExpression(aReference);
    mReferenceMismatch = Top().HasReferenceMismatch();
    return expression;
}

bool CExpressionParser::Function(Program::CIdentifier aName, std::int32_t aProcedureIndex, EPrimitiveType aType,
                                 std::vector<EPrimitiveType> aArgumentTypes)
{
    return Top().UserFunction(std::move(aName), aProcedureIndex, aType, std::move(aArgumentTypes));
}

bool CExpressionParser::Value(Program::CValue aValue)
{
    return Top().Value(std::move(aValue));
}

bool CExpressionParser::Variable(Program::CTypePtr aType, Program::CNamePtr aName)
{
    return Top().Variable(std::move(aType), std::move(aName));
}

void CExpressionParser::RecordOffset(Program::CTypePtr aFieldType, std::int32_t aOffset)
{
    Top().RecordOffset(std::move(aFieldType), aOffset);
}

bool CExpressionParser::Symbol(std::string_view aSymbol)
{
    if (aSymbol == "(")
    {
        return OpenBracket();
    }
    if (aSymbol == ")")
    {
        return CloseBracket();
    }
    if (aSymbol == ",")
    {
        return Comma();
    }
    if (aSymbol == "+")
    {
        return Top().Plus();
    }
    if (aSymbol == "-")
    {
        return Top().Minus();
    }
    if (aSymbol == "NOT")
    {
        return Top().UnaryOperator(Program::EUnaryOperator::Not);
    }
    if (aSymbol == "TIMER")
    {
        // There is no clock: TIMER is the constant 0, enough for RANDOMIZE TIMER.
        return Top().Value(Program::CValue::Single(0.0f));
    }
    // + and - are handled above because they are absent from the operator table; the top builder
    // decides their meaning from their place.
    if (const auto binaryOperator = BinaryOperatorFromText(aSymbol))
    {
        return Top().BinaryOperator(*binaryOperator);
    }
    if (const Program::SBuiltinFunctionInfo* function = Program::FindBuiltinFunction(aSymbol))
    {
        return Top().BuiltinFunction(*function);
    }
    return false;
}

bool CExpressionParser::OpenBracket()
{
    std::optional<CExpressionBuilder::SSubExpression> subExpression;
    if (!Top().OpenBracket(subExpression))
    {
        return false;
    }
    // No sub-expression means a grouping parenthesis that the builder keeps itself; otherwise a
    // new builder reads the first argument or subscript with the type the parent expects.
    if (subExpression)
    {
        Push(subExpression->ResultType);
    }
    return true;
}

bool CExpressionParser::CloseBracket()
{
    // A grouping parenthesis inside the innermost expression comes first.
    if (Top().CloseBracket())
    {
        return true;
    }
    if (mStates.size() == 1 || !(Top().IsEmpty() || Top().IsValid()))
    {
        return false;
    }
    std::optional<CExpressionBuilder::SSubExpression> next;
    // An empty builder is dropped without handing anything to the parent; otherwise the reference
    // flag comes from the parent, which is read one below the top before the pop happens.
    if (Top().IsEmpty())
    {
        Pop();
    }
    else if (!PopSubExpression(mStates[mStates.size() - 2].TakeArgumentReference(), next))
    {
        return false;
    }
    return Top().CloseBracket();
}

bool CExpressionParser::Comma()
{
    if (mStates.size() == 1 || !Top().IsValid())
    {
        return false;
    }
    std::optional<CExpressionBuilder::SSubExpression> next;
    // A comma needs the parent to expect another element; when next stays empty the list is full
    // and the comma is refused.
    if (!PopSubExpression(false, next) || !next)
    {
        return false;
    }
    Push(next->ResultType);
    return true;
}

bool CExpressionParser::PopSubExpression(bool aReference,
                                         std::optional<CExpressionBuilder::SSubExpression>& aNext)
{
    Program::CExpressionPtr expression = Top().GetExpression(aReference);
    if (!expression)
    {
        mTypeMismatch = true;
        mReferenceMismatch = Top().HasReferenceMismatch();
        return false;
    }
    Pop();
    if (!Top().Expression(aNext, std::move(expression)))
    {
        mTypeMismatch = Top().HasTypeError();
        return false;
    }
    return true;
}

} // namespace QBasic::Parser
