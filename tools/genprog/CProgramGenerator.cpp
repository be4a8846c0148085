/*
 * Writes a whole program as text, driven by IChoices. Record TYPEs come first, then DECLAREs,
 * shared DIMs, the main code and each procedure. A CExpressionGenerator and this class share
 * mModel: locals, shared variables, records, mCallable and mKeyWaits decide what expressions may
 * name or call. Statements append lines to mBody and declarations to mLocalDims. GenerateProcedure
 * sets main's lines aside while it writes a procedure and restores them afterwards, so Generate
 * can concatenate header, main DIMs, main body and procedure text in that order.
 */
#include "tools/genprog/CProgramGenerator.h"

namespace GenProg
{

namespace
{

// Main starts at depth 0 and procedures at 1, so compound statements nest up to three levels in
// main and two in a procedure.
constexpr std::int32_t MaxDepth = 3;
// Assigned values use this depth; SUB arguments use one less.
constexpr std::int32_t ExpressionDepth = 3;

// The type after AS of a kind that can be written so (SINGLE cannot).
std::string TypeName(EKind aKind)
{
    return aKind == EKind::Integer ? "INTEGER" : aKind == EKind::Long ? "LONG" : "STRING";
}

} // namespace

std::string CProgramGenerator::Generate()
{
    // Records come first because fields, parameters and variables refer to them. Procedures are
    // declared before the shared DIMs and main, so main may call any of them.
    GenerateRecords();
    DeclareProcedures();
    // 0 to 3 shared variables go into mShared, which stays visible in every procedure.
    const std::uint32_t shared = mChoices.Below(4);
    for (std::uint32_t index = 0; index < shared; ++index)
    {
        mHeader.push_back(DeclareVariable(mModel.mShared, true));
    }
    GenerateMain();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(mModel.mProcedures.size()); ++index)
    {
        GenerateProcedure(index);
    }
    std::string text;
    // Main's DIMs and body follow the header, and procedure text comes last; this works because
    // GenerateProcedure restores main's lines after each procedure.
    for (const auto* lines : {&mHeader, &mLocalDims, &mBody, &mProcedureText})
    {
        for (const std::string& line : *lines)
        {
            text += line + "\n";
        }
    }
    return text;
}

std::string CProgramGenerator::NewName(char aPrefix)
{
    // One counter serves every prefix (T1, f2, f3, T4, ...), so names never collide.
    return aPrefix + std::to_string(++mNames);
}

void CProgramGenerator::GenerateRecords()
{
    // 0 to 2 records, each with 1 to 3 fields; -1 marks a field that is not a record.
    const std::uint32_t count = mChoices.Below(3);
    for (std::uint32_t index = 0; index < count; ++index)
    {
        SRecordType record{NewName('T'), {}};
        mHeader.push_back("TYPE " + record.mName);
        const std::uint32_t fields = 1 + mChoices.Below(3);
        for (std::uint32_t field = 0; field < fields; ++field)
        {
            SField entry{NewName('f'), static_cast<EKind>(mChoices.Below(5)), -1};
            if (entry.mKind == EKind::Single)
            {
                entry.mKind = EKind::Long; // a field cannot be declared SINGLE
            }
            if (entry.mKind == EKind::Record)
            {
                // The record being built is not yet in mRecords, so a record field always refers
                // to an earlier type. Nesting never forms a cycle, which FieldPath and HoldsString
                // rely on.
                if (mModel.mRecords.empty())
                {
                    entry.mKind = EKind::Integer;
                }
                else
                {
                    entry.mRecord = static_cast<std::int32_t>(
                        mChoices.Below(static_cast<std::uint32_t>(mModel.mRecords.size())));
                }
            }
            const std::string type = entry.mKind == EKind::Record
                                         ? mModel.mRecords[static_cast<std::size_t>(entry.mRecord)].mName
                                         : TypeName(entry.mKind);
            mHeader.push_back("  " + entry.mName + " AS " + type);
            record.mFields.push_back(entry);
        }
        mHeader.push_back("END TYPE");
        mModel.mRecords.push_back(record);
    }
}

void CProgramGenerator::DeclareProcedures()
{
    // 0 to 5 procedures, half of them FUNCTIONs, each with 0 to 3 parameters. A FUNCTION's name
    // carries the suffix of its result kind, for example "F3%".
    const std::uint32_t count = mChoices.Below(6);
    for (std::uint32_t index = 0; index < count; ++index)
    {
        SProcedure procedure;
        procedure.mFunction = Chance(50);
        if (procedure.mFunction)
        {
            procedure.mResult = static_cast<EKind>(mChoices.Below(4));
            procedure.mName = NewName('F') + Suffix(procedure.mResult);
        }
        else
        {
            procedure.mName = NewName('S');
        }
        const std::uint32_t parameters = mChoices.Below(4);
        std::string list;
        for (std::uint32_t parameter = 0; parameter < parameters; ++parameter)
        {
            // The same declaration text goes into the DECLARE line here and onto the FUNCTION or
            // SUB line in GenerateProcedure.
            procedure.mParameters.push_back(NewParameter(procedure.mFunction));
            list += (list.empty() ? "" : ", ") + procedure.mParameters.back().mDeclaration;
        }
        mHeader.push_back("DECLARE " + std::string(procedure.mFunction ? "FUNCTION " : "SUB ") +
                          procedure.mName + " (" + list + ")");
        mModel.mProcedures.push_back(procedure);
    }
}

SParameter CProgramGenerator::NewParameter(bool aOfFunction)
{
    SParameter parameter;
    SVariable& variable = parameter.mVariable;
    const std::string name = NewName('p');
    // A FUNCTION is called from expressions, which pass neither arrays nor records.
    const std::uint32_t choice = mChoices.Below(aOfFunction ? 6 : 8);
    // For a FUNCTION the choice lies in 0..5, so only SUBs get record or array parameters. Choice
    // 6 with no records falls through to a scalar.
    if (choice == 6 && !mModel.mRecords.empty())
    {
        variable.mKind = EKind::Record;
        variable.mRecord =
            static_cast<std::int32_t>(mChoices.Below(static_cast<std::uint32_t>(mModel.mRecords.size())));
        variable.mSpelling = name;
        parameter.mDeclaration =
            name + " AS " + mModel.mRecords[static_cast<std::size_t>(variable.mRecord)].mName;
        return parameter;
    }
    variable.mKind = static_cast<EKind>(mChoices.Below(4));
    if (choice == 7)
    {
        // An array parameter takes arrays of one shape, the shape the program's arrays
        // of that kind get (see DeclareVariable).
        variable.mSpelling = name + Suffix(variable.mKind);
        // The bounds {3} equal those of every one-dimensional array from DeclareVariable, so
        // FindArgument's equality test can find one.
        variable.mBounds = {3};
        parameter.mDeclaration = variable.mSpelling + "()";
        return parameter;
    }
    // A SINGLE is always written with its suffix; other kinds use AS half the time.
    if (variable.mKind != EKind::Single && Chance(50))
    {
        variable.mSpelling = name;
        parameter.mDeclaration = name + " AS " + TypeName(variable.mKind);
    }
    else
    {
        variable.mSpelling = name + Suffix(variable.mKind);
        parameter.mDeclaration = variable.mSpelling;
    }
    return parameter;
}

std::string CProgramGenerator::DeclareVariable(std::vector<SVariable>& aScope, bool aShared)
{
    SVariable variable;
    const std::string name = NewName('v');
    // Choices 0 and 3 give a scalar, 1 gives a one-dimensional array, and 2 gives several
    // dimensions.
    const std::uint32_t shape = mChoices.Below(4); // scalar, one-dimensional, several dimensions
    if (shape == 1)
    {
        // Arrays of one dimension all have the shape that array parameters take.
        variable.mBounds = {3};
    }
    else if (shape == 2)
    {
        // 2 or 3 dimensions with upper bounds of 1 to 3 each, for example "(2, 1, 3)".
        const std::uint32_t dimensions = 2 + mChoices.Below(2);
        for (std::uint32_t dimension = 0; dimension < dimensions; ++dimension)
        {
            variable.mBounds.push_back(1 + static_cast<std::int32_t>(mChoices.Below(3)));
        }
    }
    std::string bounds;
    for (const std::int32_t bound : variable.mBounds)
    {
        bounds += (bounds.empty() ? "(" : ", ") + std::to_string(bound);
    }
    if (!bounds.empty())
    {
        bounds += ")";
    }
    std::string declaration;
    // Only scalar or one-dimensional records are made, the shapes FindArgument can pass. The
    // one-in-four draw is taken only when records exist.
    if (!mModel.mRecords.empty() && mChoices.Below(4) == 0 && variable.mBounds.size() <= 1)
    {
        variable.mKind = EKind::Record;
        variable.mRecord =
            static_cast<std::int32_t>(mChoices.Below(static_cast<std::uint32_t>(mModel.mRecords.size())));
        variable.mSpelling = name;
        declaration =
            name + bounds + " AS " + mModel.mRecords[static_cast<std::size_t>(variable.mRecord)].mName;
    }
    else
    {
        variable.mKind = static_cast<EKind>(mChoices.Below(4));
            // A non-SINGLE variable uses AS 40% of the time; otherwise it is spelled with a
            // suffix.
            if (variable.mKind != EKind::Single && Chance(40))
        {
            variable.mSpelling = name;
            declaration = name + bounds + " AS " + TypeName(variable.mKind);
        }
        else
        {
            variable.mSpelling = name + Suffix(variable.mKind);
            declaration = variable.mSpelling + bounds;
        }
    }
    // Adding the variable to the scope makes it visible to later expressions; the caller decides
    // where the returned DIM line goes.
    aScope.push_back(variable);
    return std::string(aShared ? "DIM SHARED " : "DIM ") + declaration;
}

void CProgramGenerator::GenerateMain()
{
    // From main every procedure is callable, and setting mKeyWaits to 1 lets Text offer INKEY$.
    mModel.mCallable = static_cast<std::int32_t>(mModel.mProcedures.size());
    mModel.mKeyWaits = 1;
    // 1 to 5 locals, an optional SCREEN 13, then 0 to 9 statements at depth 0.
    const std::uint32_t locals = 1 + mChoices.Below(5);
    for (std::uint32_t index = 0; index < locals; ++index)
    {
        mLocalDims.push_back(DeclareVariable(mModel.mLocals, false));
    }
    if (Chance(30))
    {
        Line(0, "SCREEN 13");
    }
    const std::uint32_t statements = mChoices.Below(10);
    for (std::uint32_t index = 0; index < statements; ++index)
    {
        Statement(0, "");
    }
}

void CProgramGenerator::GenerateProcedure(std::int32_t aIndex)
{
    // The main code's text is complete: what follows goes to the procedure's own lines.
    std::vector<std::string> mainDims = std::move(mLocalDims);
    std::vector<std::string> mainBody = std::move(mBody);
    // Moved-from vectors have unspecified contents; clearing them gives the procedure empty line
    // lists.
    mLocalDims.clear();
    mBody.clear();

    const SProcedure& procedure = mModel.mProcedures[static_cast<std::size_t>(aIndex)];
    // Only earlier procedures are callable from this one, which rules out recursion.
    mModel.mCallable = aIndex;
    // Locals start as the parameters; shared variables stay, and main's locals are dropped because
    // main is already written.
    mModel.mLocals.clear();
    for (const SParameter& parameter : procedure.mParameters)
    {
        mModel.mLocals.push_back(parameter.mVariable);
    }
    // These flags steer Exit and the function-name fallback in Assignment.
    mInFunction = procedure.mFunction;
    mInSub = !procedure.mFunction;
    mFunctionName = procedure.mName;
    mFunctionKind = procedure.mResult;
    // 0 to 2 local DIMs indented by two spaces, then 0 to 5 statements at depth 1.
    const std::uint32_t locals = mChoices.Below(3);
    for (std::uint32_t index = 0; index < locals; ++index)
    {
        mLocalDims.push_back("  " + DeclareVariable(mModel.mLocals, false));
    }
    const std::uint32_t statements = mChoices.Below(6);
    for (std::uint32_t index = 0; index < statements; ++index)
    {
        Statement(1, "");
    }
    // 80% of FUNCTIONs get a final result assignment; Assignment may also have assigned the name
    // earlier.
    if (procedure.mFunction && Chance(80))
    {
        Line(1, procedure.mName + " = " + mExpressions.ValueFor(procedure.mResult, ExpressionDepth).mText);
    }

    std::string list;
    for (const SParameter& parameter : procedure.mParameters)
    {
        list += (list.empty() ? "" : ", ") + parameter.mDeclaration;
    }
    const std::string kind = procedure.mFunction ? "FUNCTION" : "SUB";
    mProcedureText.push_back("");
    mProcedureText.push_back(kind + " " + procedure.mName + " (" + list + ")");
    mProcedureText.insert(mProcedureText.end(), mLocalDims.begin(), mLocalDims.end());
    mProcedureText.insert(mProcedureText.end(), mBody.begin(), mBody.end());
    mProcedureText.push_back("END " + kind);
    // Main's lines are restored for Generate and the flags cleared, so the next procedure starts
    // from main's state.
    mLocalDims = std::move(mainDims);
    mBody = std::move(mainBody);
    mInFunction = false;
    mInSub = false;
}

void CProgramGenerator::Block(std::int32_t aDepth, const SBlocks& aBlocks)
{
    // 0 to 3 statements; an empty block is allowed.
    const std::uint32_t statements = mChoices.Below(4);
    for (std::uint32_t index = 0; index < statements; ++index)
    {
        Statement(aDepth, aBlocks);
    }
}

void CProgramGenerator::Statement(std::int32_t aDepth, const SBlocks& aBlocks)
{
    const bool nest = aDepth < MaxDepth;
    // Of the 14 choices, 0 to 2 are assignments, 3 to 6 compound statements (only below MaxDepth),
    // 7 and 8 SUB calls, 9 an exit, 10 INKEY$, 11 a one-line IF, and 12 and 13 Other.
    switch (mChoices.Below(14))
    {
    case 0:
    case 1:
    {
        static constexpr EKind Kinds[] = {EKind::Integer, EKind::Long, EKind::Single};
        Assignment(aDepth, Kinds[mChoices.Below(3)]);
        return;
    }
    case 2:
        Assignment(aDepth, EKind::String);
        return;
    case 3:
        if (nest)
        {
            IfBlock(aDepth, aBlocks);
            return;
        }
        break;
    case 4:
        if (nest)
        {
            ForLoop(aDepth, aBlocks);
            return;
        }
        break;
    case 5:
        if (nest)
        {
            DoLoop(aDepth, aBlocks);
            return;
        }
        break;
    case 6:
        if (nest)
        {
            SelectCase(aDepth, aBlocks);
            return;
        }
        break;
    case 7:
    case 8:
        SubCall(aDepth);
        return;
    case 9:
        Exit(aDepth, aBlocks);
        return;
    case 10:
        if (const auto key = mExpressions.Place(EKind::String, true))
        {
            Line(aDepth, *key + " = INKEY$");
            return;
        }
        break;
    case 11:
    {
        // A single-line IF around a simple assignment.
        const std::string condition = mExpressions.Condition(1);
        // A one-line IF needs an assignable INTEGER place; without one the case falls through.
        if (const auto place = mExpressions.Place(EKind::Integer, true))
        {
            Line(aDepth, "IF " + condition + " THEN " + *place + " = " +
                             mExpressions.ValueFor(EKind::Integer, 1).mText);
            return;
        }
        break;
    }
    default:
        Other(aDepth);
        return;
    }
    // Every case that could not be written becomes an INTEGER assignment.
    Assignment(aDepth, EKind::Integer);
}

void CProgramGenerator::Assignment(std::int32_t aDepth, EKind aKind)
{
    // With no place and no function-name assignment, nothing is emitted and the statement is
    // dropped.
    if (const auto place = mExpressions.Place(aKind, true))
    {
        Line(aDepth, *place + " = " + mExpressions.ValueFor(aKind, ExpressionDepth).mText);
    }
    else if (mInFunction && Chance(30))
    {
        Line(aDepth, mFunctionName + " = " + mExpressions.ValueFor(mFunctionKind, ExpressionDepth).mText);
    }
}

void CProgramGenerator::IfBlock(std::int32_t aDepth, const SBlocks& aBlocks)
{
    Line(aDepth, "IF " + mExpressions.Condition(2) + " THEN");
    // Appending 'I' lets Exit look past IF levels to the innermost loop.
    Block(aDepth + 1, aBlocks + 'I');
    const std::uint32_t elseIfs = mChoices.Below(3);
    for (std::uint32_t index = 0; index < elseIfs; ++index)
    {
        Line(aDepth, "ELSEIF " + mExpressions.Condition(2) + " THEN");
        Block(aDepth + 1, aBlocks + 'I');
    }
    if (Chance(50))
    {
        Line(aDepth, "ELSE");
        Block(aDepth + 1, aBlocks + 'I');
    }
    Line(aDepth, "END IF");
}

void CProgramGenerator::ForLoop(std::int32_t aDepth, const SBlocks& aBlocks)
{
    // Each loop gets a fresh counter, so nested loops never share one.
    const std::size_t counter = NewCounter();
    const std::int32_t from = static_cast<std::int32_t>(mChoices.Below(6));
    const std::int32_t to = static_cast<std::int32_t>(mChoices.Below(6));
    // The step's sign follows the direction, and a step of 2 stays within low..high: FOR c = 0 TO
    // 5 STEP 2 visits 0, 2 and 4.
    std::int32_t step = from <= to ? 1 : -1;
    std::string stepText;
    if (Chance(40))
    {
        step *= 1 + static_cast<std::int32_t>(mChoices.Below(2));
        stepText = " STEP " + std::to_string(step);
    }
    // The reference is used only before Block, because Block can add counters and reallocate
    // mLocals; later accesses go through the index.
    SVariable& variable = mModel.mLocals[counter];
    variable.mLow = std::min(from, to);
    variable.mHigh = std::max(from, to);
    const std::string name = variable.mSpelling;
    Line(aDepth, "FOR " + name + " = " + std::to_string(from) + " TO " + std::to_string(to) + stepText);
    // mInLoop is true only while the body is written. After NEXT the counter is one step past the
    // range (0 TO 3 leaves 4), so later subscripts must not use it.
    mModel.mLocals[counter].mInLoop = true;
    Block(aDepth + 1, aBlocks + 'F');
    mModel.mLocals[counter].mInLoop = false;
    Line(aDepth, "NEXT");
}

void CProgramGenerator::DoLoop(std::int32_t aDepth, const SBlocks& aBlocks)
{
    const std::size_t counter = NewCounter();
    const std::int32_t rounds = 1 + static_cast<std::int32_t>(mChoices.Below(5));
    const std::string name = mModel.mLocals[counter].mSpelling;
    mModel.mLocals[counter].mLow = 0;
    mModel.mLocals[counter].mHigh = rounds - 1;
    // The counter is set to 0 before DO and incremented as the body's last line, so the body sees
    // 0 to rounds - 1. With rounds 3 it sees 0, 1 and 2 under either loop form.
    Line(aDepth, name + " = 0");
    const bool testFirst = Chance(50);
    Line(aDepth, testFirst ? "DO WHILE " + name + " < " + std::to_string(rounds) : "DO");
    mModel.mLocals[counter].mInLoop = true;
    Block(aDepth + 1, aBlocks + 'D');
    // mInLoop is cleared before the increment line, which is plain text outside Block.
    mModel.mLocals[counter].mInLoop = false;
    Line(aDepth + 1, name + " = " + name + " + 1");
    Line(aDepth, testFirst ? "LOOP" : "LOOP UNTIL " + name + " >= " + std::to_string(rounds));
}

void CProgramGenerator::SelectCase(std::int32_t aDepth, const SBlocks& aBlocks)
{
    const bool text = Chance(30);
    // The selector is a string 30% of the time, otherwise an integral value within 1000.
    Line(aDepth, "SELECT CASE " + (text ? mExpressions.Text(2, CExpressionGenerator::StringBound).mText
                                        : mExpressions.Integral(2, 1000).mText));
    const std::uint32_t cases = 1 + mChoices.Below(3);
    for (std::uint32_t index = 0; index < cases; ++index)
    {
        std::string items;
        if (text)
        {
            // Text at depth 0 with room 3 cannot use a variable, which needs StringBound of room,
            // so the items are SPACE$ calls or short literals.
            items = mExpressions.Text(0, 3).mText + ", " + mExpressions.Text(0, 3).mText;
        }
        else
        {
            // low is 0 to 9, giving items such as "4, 6", "4 TO 7" or "IS > 4".
            const std::int32_t low = static_cast<std::int32_t>(mChoices.Below(10));
            switch (mChoices.Below(3))
            {
            case 0:
                items = std::to_string(low) + ", " + std::to_string(low + 2);
                break;
            case 1:
                items = std::to_string(low) + " TO " + std::to_string(low + 3);
                break;
            default:
                items = "IS > " + std::to_string(low);
                break;
            }
        }
        Line(aDepth, "CASE " + items);
        // CASE blocks are marked 'I' because EXIT FOR and EXIT DO pass through them.
        Block(aDepth + 1, aBlocks + 'I');
    }
    if (Chance(50))
    {
        Line(aDepth, "CASE ELSE");
        Block(aDepth + 1, aBlocks + 'I');
    }
    Line(aDepth, "END SELECT");
}

void CProgramGenerator::SubCall(std::int32_t aDepth)
{
    std::vector<const SProcedure*> candidates;
    // The candidates are SUBs below mCallable whose array and record parameters can be matched;
    // with none, an assignment is written instead.
    for (std::int32_t index = 0; index < mModel.mCallable; ++index)
    {
        const SProcedure& procedure = mModel.mProcedures[static_cast<std::size_t>(index)];
        if (!procedure.mFunction && mExpressions.CanCall(procedure))
        {
            candidates.push_back(&procedure);
        }
    }
    if (candidates.empty())
    {
        Assignment(aDepth, EKind::Integer);
        return;
    }
    const SProcedure& chosen = *candidates[mChoices.Below(static_cast<std::uint32_t>(candidates.size()))];
    const std::string arguments = mExpressions.Arguments(chosen, ExpressionDepth - 1);
    // The call is written without CALL, with arguments after a space and no enclosing parentheses.
    Line(aDepth, chosen.mName + (arguments.empty() ? "" : " " + arguments));
}

void CProgramGenerator::Exit(std::int32_t aDepth, const SBlocks& aBlocks)
{
    // This finds the innermost block letter that is not 'I': for "DFI" it is 'F'.
    const char loop = [&]
    {
        for (auto block = aBlocks.rbegin(); block != aBlocks.rend(); ++block)
        {
            if (*block != 'I')
            {
                return *block;
            }
        }
        return 'I';
    }();
    std::string exit;
    // 70% of the time the innermost loop is left. Otherwise the procedure is left when inside one;
    // in main outside loops, or on the other 30% there, a string assignment is written instead.
    if (loop != 'I' && Chance(70))
    {
        exit = loop == 'F' ? "EXIT FOR" : "EXIT DO";
    }
    else if (mInFunction || mInSub)
    {
        exit = mInFunction ? "EXIT FUNCTION" : "EXIT SUB";
    }
    else
    {
        Assignment(aDepth, EKind::String);
        return;
    }
    // The exit is wrapped in an IF so that whether it happens depends on a run-time condition.
    Line(aDepth, "IF " + mExpressions.Condition(1) + " THEN");
    Line(aDepth + 1, exit);
    Line(aDepth, "END IF");
}

void CProgramGenerator::Other(std::int32_t aDepth)
{
    switch (mChoices.Below(6))
    {
    case 0:
        if (const auto place = mExpressions.Place(EKind::String, true))
        {
            // The first assignment makes the string 8 long, so the replacement fits.
            Line(aDepth, *place + " = MID$(" + *place + " + \"abcdefgh\", 1, 8)");
            // The start is 1 to 6 and the length 1 to 3, so the replacement ends at character 8 at
            // most (6 + 3 - 1).
            Line(aDepth, "MID$(" + *place + ", " + std::to_string(1 + mChoices.Below(6)) + ") = \"" +
                             std::string(1 + mChoices.Below(3), 'z') + "\"");
            return;
        }
        break;
    case 1:
    {
        // Whole records of one type copied into each other: they are copied as bytes,
        // which a record with a string field has not.
        for (const SVariable& target : mModel.mLocals)
        {
            // The target is a local scalar record without strings, and the source is a different
            // variable of the same type; an array source gets subscripts. Only the first pair
            // found is written.
            if (target.mKind == EKind::Record && target.mBounds.empty() && !HoldsString(target.mRecord))
            {
                for (const auto* scope : {&mModel.mLocals, &mModel.mShared})
                {
                    for (const SVariable& source : *scope)
                    {
                        if (source.mKind == EKind::Record && source.mRecord == target.mRecord &&
                            &source != &target)
                        {
                            Line(aDepth,
                                 target.mSpelling + " = " + source.mSpelling +
                                     (source.mBounds.empty() ? ""
                                                             : mExpressions.Subscripts(source.mBounds, 1)));
                            return;
                        }
                    }
                }
            }
        }
        break;
    }
    case 2:
        // REDIM of a one-dimensional array only grows it, so that every subscript the
        // generator knows to be in range stays so.
        for (const auto* scope : {&mModel.mLocals, &mModel.mShared})
        {
            for (const SVariable& variable : *scope)
            {
                if (variable.mBounds.size() == 1 && variable.mKind != EKind::Record && Chance(50))
                {
                    // 3 + Below(4) gives an upper bound of 3 to 6, never below the 3 recorded in
                    // the model's bounds.
                    Line(aDepth,
                         "REDIM " + variable.mSpelling + "(" + std::to_string(3 + mChoices.Below(4)) + ")");
                    return;
                }
            }
        }
        break;
    case 3:
    {
        // A box, or a horizontal or vertical line: the only lines the screen draws.
        const std::string x = mExpressions.Subscript(319, 1);
        const std::string y = mExpressions.Subscript(191, 1);
        const std::string colour = mExpressions.Subscript(255, 1);
        switch (mChoices.Below(3))
        {
        // B draws a box and BF a filled one. Case 1 repeats y for a horizontal line; the default
        // repeats x for a vertical one.
        case 0:
            Line(aDepth, "LINE (" + x + ", " + y + ")-(" + mExpressions.Subscript(319, 1) + ", " +
                             mExpressions.Subscript(191, 1) + "), " + colour + (Chance(50) ? ", BF" : ", B"));
            return;
        case 1:
            Line(aDepth, "LINE (" + x + ", " + y + ")-(" + mExpressions.Subscript(319, 1) + ", " + y + "), " +
                             colour);
            return;
        default:
            Line(aDepth, "LINE (" + x + ", " + y + ")-(" + x + ", " + mExpressions.Subscript(191, 1) + "), " +
                             colour);
            return;
        }
    }
    case 4:
        // One value from 0 to 255 goes to the first port, then three values from 0 to 63 to the
        // second.
        Line(aDepth, "OUT &H3C8, " + mExpressions.Subscript(255, 1));
        for (int element = 0; element < 3; ++element)
        {
            Line(aDepth, "OUT &H3C9, " + mExpressions.Subscript(63, 1));
        }
        return;
    default:
        // The rate is 1 to 200.
        Line(aDepth, Chance(80) ? "QB.KEYRATE " + std::to_string(1 + mChoices.Below(200)) : "QB.KEYSTOP");
        return;
    }
    // Cases 0 to 2 with nothing suitable end in a LONG assignment.
    Assignment(aDepth, EKind::Long);
}

bool CProgramGenerator::HoldsString(std::int32_t aRecord) const
{
    for (const SField& field : mModel.mRecords[static_cast<std::size_t>(aRecord)].mFields)
    {
        // The recursion ends because a record field refers only to a record declared before its
        // own type.
        if (field.mKind == EKind::String || (field.mKind == EKind::Record && HoldsString(field.mRecord)))
        {
            return true;
        }
    }
    return false;
}

std::size_t CProgramGenerator::NewCounter()
{
    SVariable counter;
    counter.mSpelling = NewName('c');
    counter.mKind = EKind::Integer;
    counter.mCounter = true;
    // The DIM goes into the current mLocalDims (the procedure's, indented, while in one), so the
    // counter is declared ahead of every statement.
    mLocalDims.push_back(std::string(mInFunction || mInSub ? "  " : "") + "DIM " + counter.mSpelling +
                         " AS INTEGER");
    mModel.mLocals.push_back(counter);
    return mModel.mLocals.size() - 1;
}

void CProgramGenerator::Line(std::int32_t aDepth, const std::string& aText)
{
    // Two spaces of indentation per depth level.
    mBody.push_back(std::string(static_cast<std::size_t>(aDepth) * 2, ' ') + aText);
}

} // namespace GenProg
