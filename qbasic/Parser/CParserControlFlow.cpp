// CParser: the block statements (IF, DO, FOR, SELECT CASE) and EXIT.

#include "qbasic/Parser/CParser.h"

#include "qbasic/Program/Instructions/CBranchInstruction.h"
#include "qbasic/Program/Instructions/CForInitInstruction.h"
#include "qbasic/Program/Instructions/CForInstruction.h"
#include "qbasic/Program/Instructions/CForNextInstruction.h"
#include "qbasic/Program/Instructions/CIfInstruction.h"
#include "qbasic/Program/Instructions/CLoopStartInstruction.h"
#include "qbasic/Program/Instructions/CSelectCaseInstruction.h"
#include "qbasic/Program/Instructions/CSelectInstruction.h"

#include <algorithm>
#include <array>

namespace QBasic::Parser
{

using Program::CExpressionPtr;
using Program::ECaseIsOperator;
using Program::EPrimitiveType;

namespace
{

// FOR keeps the loop variable's reference, the end and the step in the frame stack;
// SELECT keeps its value.
constexpr std::int32_t ForStackSlots = 3;
// CASE tests read the selector at CurrentStack() - SelectStackSlots, the slot that SELECT
// reserved.
constexpr std::int32_t SelectStackSlots = 1;

} // namespace

// Emits a test with no target yet; ELSE, ELSEIF or END IF (or the line end for a single-line IF)
// sets it later through the If context.
bool CParser::ReadIfStatement()
{
    Consume();
    CExpressionPtr condition;
    if (!ReadCondition(condition) || !ExpectKeyword("THEN"))
    {
        return false;
    }
    // THEN at the line end (a comment included) opens a block; anything else is a
    // single-line IF, closed by its own line end.
    const bool block = IsNewline() || !mToken;
    // A block IF must start its line: for x = 1: IF a THEN at the line end, the error is
    // NotFirstStatement.
    if (block && !mFirstStatement)
    {
        return ParseError(EParseError::NotFirstStatement);
    }
    // The context is pushed before the emit, so its index is that of the test.
    mCode.Contexts().push_back({EContextType::If, mCode.NextIndex(), {}, std::nullopt});
    mCode.Emit(std::make_shared<Program::CIfInstruction>(std::move(condition)));
    if (!block)
    {
        // The line end closes the single-line IF; mLineIfFirst lets a statement follow THEN
        // without a colon.
        ++mLineIfCount;
        mLineIfFirst = true;
    }
    return true;
}

bool CParser::ReadElseStatement()
{
    // A second ELSE fails here, because the top context is then the Else one.
    if (!ExpectContext({EContextType::If, EContextType::ElseIf}))
    {
        return false;
    }
    SContext& test = mCode.Contexts().back();
    const std::int32_t testIndex = test.InstructionIndex;
    const std::int32_t branchIndex = mCode.NextIndex();
    // The branch ends the preceding part; the IF context now patches it at END IF.
    test.InstructionIndex = branchIndex;
    mCode.Contexts().push_back({EContextType::Else, branchIndex, {}, std::nullopt});
    mCode.Emit(std::make_shared<Program::CBranchInstruction>());
    // A failed test lands on the first ELSE instruction: with the test at 10 and the branch at 13,
    // the test's target becomes 14, and END IF later points 13 past the block.
    mCode.SetTarget(testIndex, mCode.NextIndex());
    Consume();
    if (mLineIfCount > 0)
    {
        // Within a single-line IF, a statement may follow ELSE directly.
        mLineIfFirst = true;
    }
    return true;
}

bool CParser::ReadElseIfStatement()
{
    if (!ExpectContext({EContextType::If, EContextType::ElseIf}))
    {
        return false;
    }
    Consume();
    CExpressionPtr condition;
    if (!ReadCondition(condition) || !ExpectKeyword("THEN"))
    {
        return false;
    }
    // As with ELSE, the previous context takes over the new branch (patched at END IF), and the
    // previous test's failure goes to the new test right after that branch.
    SContext& previous = mCode.Contexts().back();
    const std::int32_t testIndex = previous.InstructionIndex;
    previous.InstructionIndex = mCode.NextIndex();
    mCode.Emit(std::make_shared<Program::CBranchInstruction>());
    mCode.SetTarget(testIndex, mCode.NextIndex());
    // The ElseIf context holds the new test, which END IF or a later ELSE or ELSEIF patches.
    mCode.Contexts().push_back({EContextType::ElseIf, mCode.NextIndex(), {}, std::nullopt});
    mCode.Emit(std::make_shared<Program::CIfInstruction>(std::move(condition)));
    return true;
}

bool CParser::ReadLoopCondition(bool& aUntil, CExpressionPtr& aCondition)
{
    aUntil = IsKeyword("UNTIL");
    if (!aUntil && !IsKeyword("WHILE"))
    {
        // With no WHILE or UNTIL, aCondition stays null and aUntil false.
        return true;
    }
    Consume();
    return ReadCondition(aCondition);
}

bool CParser::ReadCondition(CExpressionPtr& aCondition)
{
    if (!ParseExpression(false, std::nullopt, aCondition))
    {
        return false;
    }
    // A string condition is a TypeMismatch, reported at the token after the expression.
    return Program::IsNumericType(aCondition->ResultType()) || ParseError(EParseError::TypeMismatch);
}

bool CParser::ReadDoStatement()
{
    Consume();
    bool until = false;
    CExpressionPtr condition;
    if (!ReadLoopCondition(until, condition))
    {
        return false;
    }
    // The context holds the DO instruction's index, so LOOP can point back at it.
    mCode.Contexts().push_back({EContextType::Loop, mCode.NextIndex(), {}, std::nullopt});
    mCode.Emit(std::make_shared<Program::CLoopStartInstruction>(until, std::move(condition), -1));
    return true;
}

bool CParser::ReadLoopStatement()
{
    if (!ExpectContext({EContextType::Loop}))
    {
        return false;
    }
    const SContext loop = mCode.PopContext();
    Consume();
    // A condition on both DO and LOOP is rejected, at the WHILE or UNTIL token after LOOP.
    if ((IsKeyword("WHILE") || IsKeyword("UNTIL")) && mCode.LoopHasCondition(loop.InstructionIndex))
    {
        return ParseError(EParseError::InvalidBlockEnd);
    }
    bool until = false;
    CExpressionPtr condition;
    if (!ReadLoopCondition(until, condition))
    {
        return false;
    }
    // Without a condition LOOP always jumps back; LOOP WHILE c while c holds, LOOP
    // UNTIL c while it does not.
    mCode.Emit(std::make_shared<Program::CLoopStartInstruction>(!until, std::move(condition), loop.InstructionIndex));
    // The popped context carries the EXIT DO branches recorded for this loop.
    mCode.CloseLoop(loop);
    return true;
}

bool CParser::ReadForStatement()
{
    Consume();
    // Kept so that a non-numeric variable is reported at the variable and not at the symbol after
    // it.
    const CTokenPtr variableToken = mToken;
    Program::CTypePtr type;
    CExpressionPtr target;
    if (!ReadAssignableExpression(type, target))
    {
        return false;
    }
    if (type->Type() != Program::EType::Primitive || !Program::IsNumericType(type->PrimitiveType()))
    {
        return ParseError(EParseError::ExpectedNumericVariable, variableToken);
    }
    const EPrimitiveType valueType = type->PrimitiveType();
    CExpressionPtr start;
    CExpressionPtr end;
    CExpressionPtr step;
    // Start, end and step are read with the variable's type; without STEP, step stays null.
    if (!ExpectSymbol("=") || !ParseExpression(false, valueType, start) || !ExpectKeyword("TO") ||
        !ParseExpression(false, valueType, end))
    {
        return false;
    }
    if (IsKeyword("STEP"))
    {
        Consume();
        if (!ParseExpression(false, valueType, step))
        {
            return false;
        }
    }
    // The three FOR values go in slots offset to offset + 2, and AddStack reserves them, so a
    // nested FOR or SELECT uses higher slots: an outer FOR at 0 uses 0 to 2, an inner one starts
    // at 3.
    const std::int32_t offset = mCode.CurrentStack();
    mCode.Emit(std::make_shared<Program::CForInitInstruction>(offset, std::move(target), std::move(start),
                                                              std::move(end), std::move(step)));
    // The context points at the FOR test, not at the init, so NEXT jumps back to the test and the
    // init runs once.
    mCode.Contexts().push_back({EContextType::For, mCode.NextIndex(), {}, std::nullopt});
    mCode.Emit(std::make_shared<Program::CForInstruction>(offset));
    mCode.AddStack(ForStackSlots);
    return true;
}

bool CParser::ReadNextStatement()
{
    if (!ExpectContext({EContextType::For}))
    {
        return false;
    }
    const SContext loop = mCode.PopContext();
    Consume();
    // Releasing the slots first brings CurrentStack back to the FOR's offset: a FOR at 3 raised it
    // to 6, and NEXT returns it to 3.
    mCode.AddStack(-ForStackSlots);
    mCode.Emit(std::make_shared<Program::CForNextInstruction>(mCode.CurrentStack(), loop.InstructionIndex));
    mCode.CloseLoop(loop);
    return true;
}

bool CParser::ReadExitStatement()
{
    Consume();
    if (IsKeyword("SUB") || IsKeyword("FUNCTION"))
    {
        // Called with the SUB or FUNCTION keyword still current; the flag says which one.
        return ReadExitProcedure(IsKeyword("FUNCTION"));
    }
    if (!IsKeyword("DO") && !IsKeyword("FOR"))
    {
        return ParseError(EParseError::ExpectedKeyword);
    }
    // EXIT DO leaves the innermost DO and EXIT FOR the innermost FOR, whatever other
    // blocks (the other kind of loop included) are open inside it.
    const EContextType kind = IsKeyword("DO") ? EContextType::Loop : EContextType::For;
    auto& contexts = mCode.Contexts();
    // Searches from the innermost context outwards.
    for (auto context = contexts.rbegin(); context != contexts.rend(); ++context)
    {
        if (context->Type == kind)
        {
            // The branch is emitted without a target; its index is stored in the loop context for
            // CloseLoop.
            context->ExitInstructions.push_back(mCode.Emit(std::make_shared<Program::CBranchInstruction>()));
            Consume();
            return true;
        }
    }
    // No DO or FOR of that kind is open.
    return ParseError(EParseError::InvalidBlockExit);
}

bool CParser::ReadSelectStatement()
{
    Consume();
    CExpressionPtr selector;
    if (!ExpectKeyword("CASE") || !ParseExpression(false, std::nullopt, selector))
    {
        return false;
    }
    // The context keeps the selector's result type, so every CASE value is parsed to that type.
    mCode.Contexts().push_back({EContextType::Select, mCode.NextIndex(), {}, selector->ResultType()});
    // The selector value goes in the slot at the current depth, which AddStack then reserves.
    mCode.Emit(std::make_shared<Program::CSelectInstruction>(mCode.CurrentStack(), std::move(selector)));
    mCode.AddStack(SelectStackSlots);
    return true;
}

bool CParser::ReadCaseStatement()
{
    // CASE is valid after SELECT or another CASE; after CASE ELSE the top context is
    // SelectCaseElse and the CASE fails.
    if (!ExpectContext({EContextType::Select, EContextType::SelectCase}))
    {
        return false;
    }
    Consume();
    if (IsKeyword("ELSE"))
    {
        return ReadCaseElse();
    }
    const EPrimitiveType selectorType = *mCode.Contexts().back().SelectExpressionType;
    std::vector<Program::CSelectCase> items;
    // Comma-separated items, each a value, a range, or an IS comparison.
    while (true)
    {
        if (!ReadCaseItem(items, selectorType))
        {
            return false;
        }
        if (!IsSymbol(","))
        {
            break;
        }
        Consume();
    }
    SContext& previous = mCode.Contexts().back();
    // The first CASE after SELECT has no earlier test to chain from; the Select context is never
    // patched.
    if (previous.Type == EContextType::SelectCase)
    {
        // The previous case body ends with a branch to END SELECT; its test, when it
        // fails, continues at this CASE's test.
        const std::int32_t testIndex = previous.InstructionIndex;
        previous.InstructionIndex = mCode.NextIndex();
        mCode.Emit(std::make_shared<Program::CBranchInstruction>());
        mCode.SetTarget(testIndex, mCode.NextIndex());
    }
    mCode.Contexts().push_back({EContextType::SelectCase, mCode.NextIndex(), {}, selectorType});
    // Blocks opened in a case body must be closed before the next CASE, or ExpectContext fails, so
    // CurrentStack is back at the SELECT's depth plus its one slot.
    mCode.Emit(std::make_shared<Program::CSelectCaseInstruction>(mCode.CurrentStack() - SelectStackSlots,
                                                                 std::move(items)));
    return true;
}

bool CParser::ReadCaseElse()
{
    // CASE ELSE needs at least one CASE before it.
    if (!ExpectContext({EContextType::SelectCase}))
    {
        return false;
    }
    SContext& previous = mCode.Contexts().back();
    const std::int32_t testIndex = previous.InstructionIndex;
    previous.InstructionIndex = mCode.NextIndex();
    mCode.Emit(std::make_shared<Program::CBranchInstruction>());
    mCode.SetTarget(testIndex, mCode.NextIndex());
    // This context only marks the ELSE part; END SELECT pops it without patching.
    mCode.Contexts().push_back({EContextType::SelectCaseElse, mCode.NextIndex(), {}, std::nullopt});
    Consume();
    return true;
}

bool CParser::ReadCaseItem(std::vector<Program::CSelectCase>& aItems, EPrimitiveType aSelectorType)
{
    CExpressionPtr expression;
    if (IsKeyword("IS"))
    {
        Consume();
        static constexpr std::array<std::pair<std::string_view, ECaseIsOperator>, 6> Operators = {{
            {"<", ECaseIsOperator::Less},
            {"<=", ECaseIsOperator::LessOrEqual},
            {">", ECaseIsOperator::Greater},
            {">=", ECaseIsOperator::GreaterOrEqual},
            {"=", ECaseIsOperator::Equal},
            {"<>", ECaseIsOperator::NotEqual},
        }};
        // Tries the six operators in turn on the current symbol token.
        const auto found = std::find_if(Operators.begin(), Operators.end(), [this](const auto& aEntry) { return IsSymbol(aEntry.first); });
        if (found == Operators.end())
        {
            return ParseError(EParseError::ExpectedRelationalOperator);
        }
        Consume();
        if (!ParseExpression(false, aSelectorType, expression))
        {
            return false;
        }
        aItems.emplace_back(found->second, std::move(expression));
        return true;
    }
    if (!ParseExpression(false, aSelectorType, expression))
    {
        return false;
    }
    if (!IsKeyword("TO"))
    {
        // A single value, compared for equality.
        aItems.emplace_back(std::move(expression));
        return true;
    }
    Consume();
    CExpressionPtr endExpression;
    if (!ParseExpression(false, aSelectorType, endExpression))
    {
        return false;
    }
    // A range given as low TO high.
    aItems.emplace_back(std::move(expression), std::move(endExpression));
    return true;
}

bool CParser::ReadEndSelectStatement()
{
    if (!ExpectContext({EContextType::SelectCase, EContextType::SelectCaseElse}))
    {
        return false;
    }
    std::vector<SContext>& contexts = mCode.Contexts();
    // Each CASE context holds either its own test (the last CASE, when there is no ELSE) or the
    // branch ending its body. With CASE 1 testing at 5 and CASE 2 branching at 8 and testing at 9,
    // END SELECT at 12 points both 9 and 8 at 12.
    while (!contexts.empty() &&
           (contexts.back().Type == EContextType::SelectCase || contexts.back().Type == EContextType::SelectCaseElse))
    {
        if (contexts.back().Type == EContextType::SelectCase)
        {
            mCode.SetTarget(contexts.back().InstructionIndex, mCode.NextIndex());
        }
        contexts.pop_back();
    }
    // Below the case contexts, the top must be the SELECT itself.
    if (!ExpectContext({EContextType::Select}))
    {
        return false;
    }
    contexts.pop_back();
    // Releases the selector's slot.
    mCode.AddStack(-SelectStackSlots);
    Consume();
    return true;
}

} // namespace QBasic::Parser
