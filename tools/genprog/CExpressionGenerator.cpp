/*
 * Builds BASIC expression text, with every decision drawn from IChoices. Numeric, Integral, Text
 * and Condition recurse into one another, and aDepth drops by one at each level until only leaves
 * are possible. Each SExpression carries a bound, and callers pass down a maximum that is split
 * among the operands. Any result that fails Fits is replaced by a Leaf. Variables, array elements
 * and record fields come from the shared SProgramModel through Place, Subscript and FieldPath, and
 * function calls come through Call, CanCall and Arguments. mPlaceNesting is the only state kept
 * between calls; it limits how deeply array subscripts can hold further array elements.
 */
#include "tools/genprog/CExpressionGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace GenProg
{

namespace
{

// These are the largest INTEGER and LONG magnitudes; they cap operand bounds and feed Limit.
constexpr double IntegerLimit = 32767;
constexpr double LongLimit = 2147483647;
// Singles stay where every integer is exact, so that rounding never decides a result.
constexpr double SingleLimit = 1e7;
// Array elements inside the subscripts of array elements, at most: each level adds a few
// parentheses, and the parser refuses an expression that nests more than a few hundred deep.
constexpr std::int32_t MaxPlaceNesting = 4;

bool IsNumeric(EKind aKind)
{
    return aKind == EKind::Integer || aKind == EKind::Long || aKind == EKind::Single;
}

// Both tests must hold. For example, a LONG of bound 40000 passes when aMaxBound is 50000, but an
// INTEGER of the same bound fails against IntegerLimit.
bool Fits(const SExpression& aExpression, double aMaxBound)
{
    return aExpression.mBound <= aMaxBound && aExpression.mBound <= Limit(aExpression.mKind);
}

std::string Parenthesised(const std::string& aText)
{
    return "(" + aText + ")";
}

} // namespace

// A Record kind has no suffix and yields a space.
char Suffix(EKind aKind)
{
    switch (aKind)
    {
    case EKind::Integer:
        return '%';
    case EKind::Long:
        return '&';
    case EKind::Single:
        return '!';
    case EKind::String:
        return '$';
    case EKind::Record:
        break;
    }
    return ' ';
}

// Takes the larger underlying enum value, so it depends on EKind declaring INTEGER, LONG and
// SINGLE in that order.
EKind Wider(EKind aLeft, EKind aRight)
{
    return static_cast<EKind>(std::max(static_cast<std::int32_t>(aLeft), static_cast<std::int32_t>(aRight)));
}

// String and Record also reach the default branch and get SingleLimit.
double Limit(EKind aKind)
{
    switch (aKind)
    {
    case EKind::Integer:
        return IntegerLimit;
    case EKind::Long:
        return LongLimit;
    default:
        return SingleLimit;
    }
}

SExpression CExpressionGenerator::Numeric(std::int32_t aDepth, double aMaxBound)
{
    // Even with depth left, one call in four ends in a leaf; at depth 0 every call does.
    if (aDepth <= 0 || Chance(25))
    {
        return Leaf(aMaxBound);
    }
    const std::int32_t depth = aDepth - 1;
    SExpression result;
    // There are ten shapes. Each picks operand bounds so that the combined bound stays within
    // aMaxBound; a shape that still overshoots is discarded at the end.
    switch (mChoices.Below(10))
    {
    case 0:
    {
        // With aMaxBound 1000, each operand stays within 500, so their sum or difference stays
        // within 1000.
        const SExpression left = Numeric(depth, aMaxBound / 2);
        const SExpression right = Numeric(depth, aMaxBound / 2);
        result = {Parenthesised(left.mText + (Chance(50) ? " + " : " - ") + right.mText),
                  Wider(left.mKind, right.mKind), left.mBound + right.mBound};
        break;
    }
    case 1:
    {
        // The factor is 1 to 9, and the operand gets aMaxBound / factor. With 1000 and a factor of
        // 7, the operand stays within 142.86 and the product within 1000.
        const std::int32_t factor = 1 + static_cast<std::int32_t>(mChoices.Below(9));
        const SExpression left = Numeric(depth, aMaxBound / factor);
        result = {Parenthesised(left.mText + " * " + std::to_string(factor)), left.mKind,
                  left.mBound * factor};
        break;
    }
    case 2:
    {
        const SExpression left = Numeric(depth, std::min(aMaxBound, LongLimit));
        const std::int32_t divisor = 1 + static_cast<std::int32_t>(mChoices.Below(9));
        result = {Parenthesised(left.mText + " \\ " + std::to_string(divisor)),
                  left.mKind == EKind::Integer ? EKind::Integer : EKind::Long, left.mBound / divisor};
        break;
    }
    case 3:
    {
        // A divisor from 2 to 10 that the program computes, or a constant one.
        const SExpression left = Integral(depth, LongLimit);
        // Either way the divisor lies in 2..10. Since MOD binds tighter than +, e MOD 5 gives
        // -4..4, and adding 6 gives 2..10. A remainder is smaller than a divisor of at most 10,
        // hence the bound 9.
        const std::string divisor = Chance(50) ? Parenthesised(Integral(depth, 1000).mText + " MOD 5 + 6")
                                               : std::to_string(2 + mChoices.Below(9));
        result = {Parenthesised(left.mText + " MOD " + divisor), left.mKind, 9};
        break;
    }
    case 4:
    {
        const SExpression left = Numeric(depth, aMaxBound);
        // / always gives a SINGLE; a divisor of at least 1 never increases the magnitude.
        result = {Parenthesised(left.mText + " / " + std::to_string(1 + mChoices.Below(9))), EKind::Single,
                  left.mBound};
        break;
    }
    case 5:
        result = {Parenthesised(Condition(depth)), EKind::Integer, 1};
        break;
    case 6:
    {
        // Each operand gets a third of the room. The bound 2 * max + 1 covers the top bit of the
        // larger operand: with both operands within 5, 5 OR 2 is 7, within 11.
        const SExpression left = Integral(depth, aMaxBound / 3);
        const SExpression right = Integral(depth, aMaxBound / 3);
        static constexpr const char* Operators[] = {" AND ", " OR ", " XOR "};
        result = {Parenthesised(left.mText + Operators[mChoices.Below(3)] + right.mText),
                  Wider(left.mKind, right.mKind), 2 * std::max(left.mBound, right.mBound) + 1};
        break;
    }
    case 7:
    {
        // Negation keeps the magnitude. NOT e equals -e - 1, one more than e's magnitude, so its
        // operand gets aMaxBound - 1 and the result bound adds 1.
        if (Chance(50))
        {
            const SExpression operand = Numeric(depth, aMaxBound);
            result = {"-" + Parenthesised(operand.mText), operand.mKind, operand.mBound};
        }
        else
        {
            const SExpression operand = Integral(depth, aMaxBound - 1);
            result = {Parenthesised("NOT " + operand.mText), operand.mKind, operand.mBound + 1};
        }
        break;
    }
    case 8:
        // Call separates only strings from numbers, so either kind admits every numeric FUNCTION.
        // The result's bound is VariableBound; with no candidate the choice becomes a leaf.
        if (const auto call = Call(mChoices.Below(3) == 0 ? EKind::Long : EKind::Integer, depth))
        {
            result = *call;
            break;
        }
        return Leaf(aMaxBound);
    default:
        // Built-in functions with fixed bounds: LEN is at most StringBound, and SGN lies in -1..1.
        switch (mChoices.Below(5))
        {
        case 0:
            result = {"LEN(" + Text(depth, StringBound).mText + ")", EKind::Integer, StringBound};
            break;
        case 1:
            result = {"SGN(" + Numeric(depth, SingleLimit).mText + ")", EKind::Integer, 1};
            break;
        case 2:
        {
            // INT rounds toward minus infinity (-2.5 gives -3), so the bound grows by 1; keeping
            // the operand below IntegerLimit - 1 leaves room for that.
            const SExpression operand = Numeric(depth, std::min(aMaxBound, IntegerLimit - 1));
            result = {"INT(" + operand.mText + ")", EKind::Integer, operand.mBound + 1};
            break;
        }
        case 3:
            // Appending "A" guarantees that MID$ returns one character, so ASC never sees an empty
            // string.
            result = {"ASC(MID$(" + Text(depth, StringBound).mText + " + \"A\", 1, 1))", EKind::Integer, 255};
            break;
        default:
            // STR$ of a number from 0 to 255 has a leading space and only digits after it.
            result = {"VAL(LTRIM$(STR$(" + Integral(depth, LongLimit).mText + " AND 255)))", EKind::Integer,
                      255};
            break;
        }
        break;
    }
    // A shape whose bound exceeds aMaxBound or its kind's Limit is dropped for a Leaf. For
    // example, a call bounded by 1000 cannot stand where 500 is allowed. Its choices have already
    // been consumed.
    return Fits(result, aMaxBound) ? result : Leaf(aMaxBound);
}

SExpression CExpressionGenerator::Integral(std::int32_t aDepth, double aMaxBound)
{
    SExpression number = Numeric(aDepth, aMaxBound);
    if (number.mKind == EKind::Single)
    {
        // \ 1 rounds a SINGLE to a LONG.
        number = {Parenthesised(number.mText + " \\ 1"), EKind::Long, number.mBound + 1};
        if (!Fits(number, aMaxBound))
        {
            const std::int64_t value =
                mChoices.Below(static_cast<std::uint32_t>(std::clamp(aMaxBound, 0.0, 100.0)) + 1);
            return {std::to_string(value), EKind::Integer, static_cast<double>(value)};
        }
    }
    return number;
}

SExpression CExpressionGenerator::Leaf(double aMaxBound)
{
    if (Chance(50))
    {
        // INTEGER is listed twice, so it is picked half the time, while LONG and SINGLE are picked
        // a quarter each.
        static constexpr EKind Kinds[] = {EKind::Integer, EKind::Integer, EKind::Long, EKind::Single};
        const EKind kind = Kinds[mChoices.Below(4)];
        // aAssignable is false here, so loop counters are read too.
        if (const auto place = Place(kind, false))
        {
            if (VariableBound <= aMaxBound)
            {
                return {*place, kind, VariableBound};
            }
            // A variable (within VariableBound) that is too large is folded by MOD. With aMaxBound
            // 500 the fold is MOD 100 with bound 99; with 37.5 it is MOD 37 with bound 36. A
            // SINGLE, or a maximum below 2, gets a literal instead.
            if (kind != EKind::Single && aMaxBound >= 2)
            {
                const std::int32_t modulus = static_cast<std::int32_t>(std::min(aMaxBound, 100.0));
                return {Parenthesised(*place + " MOD " + std::to_string(modulus)), kind, modulus - 1.0};
            }
        }
    }
    return Literal(aMaxBound);
}

SExpression CExpressionGenerator::Literal(double aMaxBound)
{
    // below(limit) returns 0..limit after clamping to 0..1e9 and truncating, so a limit of 0.4
    // allows only 0.
    const auto below = [&](double aLimit)
    {
        return static_cast<std::int64_t>(
            mChoices.Below(static_cast<std::uint32_t>(std::clamp(aLimit, 0.0, 1e9)) + 1));
    };
    switch (mChoices.Below(6))
    {
    case 0:
        // This branch applies only when there is room past the INTEGER range. The value lies in
        // 32768..min(aMaxBound, 3e6) and is typed LONG with or without the & suffix.
        if (aMaxBound >= 32768)
        {
            const std::int64_t value = 32768 + below(std::min(aMaxBound, 3e6) - 32768);
            return {std::to_string(value) + (Chance(50) ? "&" : ""), EKind::Long, static_cast<double>(value)};
        }
        break;
    case 1:
    {
        // The value is written as whole quarters: 7 quarters give "1.75", 8 give "2.0". Quarters
        // are exact in binary, and the value stays within min(aMaxBound, 100).
        const std::int64_t quarters = below(std::min(aMaxBound * 4, 400.0));
        return {std::to_string(quarters / 4) + "." + std::to_string(quarters % 4 * 25), EKind::Single,
                static_cast<double>(quarters) / 4};
    }
    case 2:
    {
        // A hexadecimal literal from 0 to min(aMaxBound, 255); the 16-byte buffer easily holds
        // "&HFF".
        const std::int64_t value = below(std::min(aMaxBound, 255.0));
        char text[16];
        std::snprintf(text, sizeof text, "&H%llX", static_cast<unsigned long long>(value));
        return {text, EKind::Integer, static_cast<double>(value)};
    }
    default:
        break;
    }
    // Cases 3 to 5, and case 0 when aMaxBound is below 32768, end here with a decimal literal from
    // 0 to min(aMaxBound, 100).
    const std::int64_t value = below(std::min(aMaxBound, 100.0));
    return {std::to_string(value), EKind::Integer, static_cast<double>(value)};
}

// Every branch keeps its bound within aMaxLength. At depth 0, and whenever the chosen shape does
// not fit, control reaches the variable, SPACE$ and literal fallbacks at the end.
SExpression CExpressionGenerator::Text(std::int32_t aDepth, std::int32_t aMaxLength)
{
    const std::int32_t depth = aDepth - 1;
    switch (aDepth <= 0 ? 0 : mChoices.Below(9))
    {
    case 1:
        if (aMaxLength >= 2)
        {
            // The right side gets whatever the left side leaves. With aMaxLength 10, the left is
            // at most 5; if it comes out as 3, the right may be up to 7.
            const SExpression left = Text(depth, aMaxLength / 2);
            const SExpression right = Text(depth, aMaxLength - static_cast<std::int32_t>(left.mBound));
            return {left.mText + " + " + right.mText, EKind::String, left.mBound + right.mBound};
        }
        break;
    case 2:
        if (aMaxLength >= 12)
        {
            // STR$ is used only where 12 characters of room remain.
            return {"STR$(" + Numeric(depth, SingleLimit).mText + ")", EKind::String, 12};
        }
        break;
    case 3:
        if (aMaxLength >= 1)
        {
            // e MOD 26 lies in -25..25, so CHR$ receives a code from 40 to 90.
            return {"CHR$(65 + (" + Integral(depth, LongLimit).mText + " MOD 26))", EKind::String, 1};
        }
        break;
    case 4:
    {
        const std::int32_t length = static_cast<std::int32_t>(
            mChoices.Below(static_cast<std::uint32_t>(std::min(aMaxLength, 6)) + 1));
        // The length is 0 to min(aMaxLength, 6) and the start is 1 to 4. With start 3 and length
        // 4, six dots are appended, so even an empty inner string has characters 3 to 6.
        const std::int32_t start = 1 + static_cast<std::int32_t>(mChoices.Below(4));
        // The padding makes the range valid whatever the length of the string before it.
        return {"MID$(" + Text(depth, StringBound).mText + " + \"" +
                    std::string(static_cast<std::size_t>(start - 1 + length), '.') + "\", " +
                    std::to_string(start) + ", " + std::to_string(length) + ")",
                EKind::String, static_cast<double>(length)};
    }
    case 5:
    {
        const SExpression inner = Text(depth, aMaxLength);
        // Trimming only shortens a string, so the inner bound still holds.
        return {(Chance(50) ? "LTRIM$(" : "RTRIM$(") + inner.mText + ")", EKind::String, inner.mBound};
    }
    case 6:
        // A string FUNCTION's result is bounded only by StringBound, so the full room is required.
        if (aMaxLength >= StringBound)
        {
            if (const auto call = Call(EKind::String, depth))
            {
                return *call;
            }
        }
        break;
    case 7:
        // INKEY$ yields at most two characters and is offered only when mKeyWaits is positive.
        if (aMaxLength >= 2 && mModel.mKeyWaits > 0 && Chance(30))
        {
            return {"INKEY$", EKind::String, 2};
        }
        break;
    default:
        break;
    }
    // A string variable needs room for StringBound. Otherwise a SPACE$ of 0 to 3 characters is
    // used, and failing that a literal.
    if (aMaxLength >= StringBound && Chance(60))
    {
        if (const auto place = Place(EKind::String, false))
        {
            return {*place, EKind::String, StringBound};
        }
    }
    if (Chance(20))
    {
        const std::int32_t count = static_cast<std::int32_t>(
            mChoices.Below(static_cast<std::uint32_t>(std::min(aMaxLength, 3)) + 1));
        return {"SPACE$(" + std::to_string(count) + ")", EKind::String, static_cast<double>(count)};
    }
    static constexpr char Letters[] = "abcdeFGHIJ xyz019";
    std::string literal;
    // The length is 0 to min(aMaxLength, 6), so a maximum of 0 gives "". The - 1 in the draw below
    // leaves out the terminating NUL of Letters.
    const std::uint32_t length = mChoices.Below(static_cast<std::uint32_t>(std::min(aMaxLength, 6)) + 1);
    for (std::uint32_t index = 0; index < length; ++index)
    {
        literal += Letters[mChoices.Below(sizeof Letters - 1)];
    }
    return {"\"" + literal + "\"", EKind::String, static_cast<double>(length)};
}

// Assignments and by-value arguments use this, which keeps stored numbers within VariableBound and
// strings within StringBound; Leaf and Call rely on those bounds.
SExpression CExpressionGenerator::ValueFor(EKind aKind, std::int32_t aDepth)
{
    return aKind == EKind::String ? Text(aDepth, StringBound) : Numeric(aDepth, VariableBound);
}

std::string CExpressionGenerator::Condition(std::int32_t aDepth)
{
    switch (mChoices.Below(5))
    {
    case 0:
    {
        // An integral number is read as true when it is nonzero.
        const SExpression operand = Integral(aDepth, IntegerLimit);
        return operand.mText;
    }
    case 1:
        return Text(aDepth, StringBound).mText + (Chance(50) ? " = " : " <> ") +
               Text(aDepth, StringBound).mText;
    case 2:
        // Conditions are combined only while depth remains; at depth 0 the case falls through to a
        // comparison.
        if (aDepth > 0)
        {
            return Parenthesised(Condition(aDepth - 1)) + (Chance(50) ? " AND " : " OR ") +
                   Parenthesised(Condition(aDepth - 1));
        }
        [[fallthrough]];
    default:
    {
        static constexpr const char* Operators[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
        // Both sides may be as large as SingleLimit. The left side is built first, so its choices
        // come before the operator's.
        const std::string left = Numeric(aDepth, SingleLimit).mText;
        return left + Operators[mChoices.Below(6)] + Numeric(aDepth, SingleLimit).mText;
    }
    }
}

std::optional<std::string> CExpressionGenerator::Place(EKind aKind, bool aAssignable)
{
    // Candidates first, then the text of the one chosen: subscripts take choices too.
    std::vector<const SVariable*> candidates;
    // Locals come before shared variables. A record qualifies when some field path reaches aKind.
    // aAssignable drops counters, so neither statements nor by-reference arguments can change a
    // loop counter.
    for (const auto* variables : {&mModel.mLocals, &mModel.mShared})
    {
        for (const SVariable& variable : *variables)
        {
            const bool holds = variable.mKind == EKind::Record
                                   ? FieldPath(variable.mRecord, aKind).has_value()
                                   : variable.mKind == aKind;
            if (holds && !(aAssignable && variable.mCounter))
            {
                candidates.push_back(&variable);
            }
        }
    }
    if (candidates.empty())
    {
        return std::nullopt;
    }
    const SVariable& chosen = *candidates[mChoices.Below(static_cast<std::uint32_t>(candidates.size()))];
    std::string text = chosen.mSpelling;
    if (!chosen.mBounds.empty())
    {
        // Beyond the deepest nesting the subscripts are loop counters and constants.
        ++mPlaceNesting;
        // A subscript expression can reach Leaf and so Place again. Past MaxPlaceNesting the depth
        // is 0, and Subscript then uses only counters and constants, which ends the recursion.
        text += Subscripts(chosen.mBounds, mPlaceNesting <= MaxPlaceNesting ? 1 : 0);
        // Decrementing afterwards lets sibling places start from the same nesting level.
        --mPlaceNesting;
    }
    if (chosen.mKind == EKind::Record)
    {
        // FieldPath is called again here, so the path it picks uses a fresh choice; the candidate
        // scan already showed that one exists.
        text += *FieldPath(chosen.mRecord, aKind);
    }
    return text;
}

// Each dimension gets its own subscript: bounds {2, 3} give "(i, j)" with i in 0..2 and j in 0..3.
std::string CExpressionGenerator::Subscripts(const std::vector<std::int32_t>& aBounds, std::int32_t aDepth)
{
    std::string text = "(";
    for (std::size_t index = 0; index < aBounds.size(); ++index)
    {
        text += (index == 0 ? "" : ", ") + Subscript(aBounds[index], aDepth);
    }
    return text + ")";
}

std::string CExpressionGenerator::Subscript(std::int32_t aBound, std::int32_t aDepth)
{
    std::vector<const SVariable*> counters;
    // Only local counters qualify, and only while their loop body is being written and their whole
    // range mLow..mHigh lies within 0..aBound.
    for (const SVariable& variable : mModel.mLocals)
    {
        if (variable.mCounter && variable.mInLoop && variable.mLow >= 0 && variable.mHigh <= aBound)
        {
            counters.push_back(&variable);
        }
    }
    switch (mChoices.Below(3))
    {
    case 0:
        if (!counters.empty())
        {
            return counters[mChoices.Below(static_cast<std::uint32_t>(counters.size()))]->mSpelling;
        }
        break;
    case 1:
        if (aDepth > 0)
        {
            // ((e MOD n) + n) MOD n lies in 0 .. n - 1 whatever the sign of e.
            const std::string count = std::to_string(aBound + 1);
            // With aBound 3, count is 4. For e = -5: -5 MOD 4 = -1, adding 4 gives 3, and 3 MOD 4
            // = 3.
            return "((" + Integral(aDepth - 1, 1000).mText + " MOD " + count + ") + " + count + ") MOD " +
                   count;
        }
        break;
    default:
        break;
    }
    // A constant from 0 to aBound is used when no counter fits, when depth is 0, or on the default
    // choice.
    return std::to_string(mChoices.Below(static_cast<std::uint32_t>(aBound) + 1));
}

std::optional<std::string> CExpressionGenerator::FieldPath(std::int32_t aRecord, EKind aKind)
{
    std::vector<std::string> paths;
    // std::function lets the lambda call itself. Fields refer only to records declared earlier, so
    // the descent ends; paths begin with "." (for example ".f4.f2").
    std::function<void(std::int32_t, const std::string&)> collect =
        [&](std::int32_t aType, const std::string& aPrefix)
    {
        for (const SField& field : mModel.mRecords[static_cast<std::size_t>(aType)].mFields)
        {
            if (field.mKind == EKind::Record)
            {
                collect(field.mRecord, aPrefix + "." + field.mName);
            }
            else if (field.mKind == aKind)
            {
                paths.push_back(aPrefix + "." + field.mName);
            }
        }
    };
    collect(aRecord, "");
    if (paths.empty())
    {
        return std::nullopt;
    }
    return paths[mChoices.Below(static_cast<std::uint32_t>(paths.size()))];
}

std::optional<SExpression> CExpressionGenerator::Call(EKind aKind, std::int32_t aDepth)
{
    std::vector<const SProcedure*> candidates;
    // Only procedures indexed below mCallable are offered: all of them from main, only earlier
    // ones from inside a procedure. No call chain can therefore lead back to its caller.
    for (std::int32_t index = 0; index < mModel.mCallable; ++index)
    {
        const SProcedure& procedure = mModel.mProcedures[static_cast<std::size_t>(index)];
        const bool kindMatches =
            aKind == EKind::String ? procedure.mResult == EKind::String : IsNumeric(procedure.mResult);
        if (procedure.mFunction && kindMatches && CanCall(procedure))
        {
            candidates.push_back(&procedure);
        }
    }
    if (candidates.empty())
    {
        return std::nullopt;
    }
    const SProcedure& chosen = *candidates[mChoices.Below(static_cast<std::uint32_t>(candidates.size()))];
    // The bound rests on every result assignment going through ValueFor.
    const double bound = chosen.mResult == EKind::String ? StringBound : VariableBound;
    std::string text = chosen.mName;
    // A FUNCTION with no parameters is written without parentheses.
    if (!chosen.mParameters.empty())
    {
        text += "(" + Arguments(chosen, aDepth) + ")";
    }
    return SExpression{text, chosen.mResult, bound};
}

bool CExpressionGenerator::CanCall(const SProcedure& aProcedure) const
{
    // A scalar parameter can always take a by-value expression; only array and record parameters
    // need FindArgument.
    return std::all_of(aProcedure.mParameters.begin(), aProcedure.mParameters.end(),
                               [&](const SParameter& aParameter)
                               {
                                   const SVariable& wanted = aParameter.mVariable;
                                   if (wanted.mKind != EKind::Record && wanted.mBounds.empty())
                                   {
                                       return true;
                                   }
                                   return FindArgument(wanted).has_value();
                               });
}

std::optional<std::string> CExpressionGenerator::FindArgument(const SVariable& aWanted) const
{
    for (const auto* variables : {&mModel.mLocals, &mModel.mShared})
    {
        for (const SVariable& variable : *variables)
        {
            // Kind and record type must match. The first fit, searching locals then shared
            // variables, wins.
            if (variable.mKind != aWanted.mKind || variable.mRecord != aWanted.mRecord)
            {
                continue;
            }
            // An array argument must have exactly the same bounds and is passed whole with "()".
            if (!aWanted.mBounds.empty() && variable.mBounds == aWanted.mBounds)
            {
                return variable.mSpelling + "()";
            }
            // A record parameter takes a scalar record, or element 0 of a one-dimensional record
            // array, the only record shapes that DeclareVariable creates.
            if (aWanted.mBounds.empty() && aWanted.mKind == EKind::Record)
            {
                if (variable.mBounds.empty())
                {
                    return variable.mSpelling;
                }
                if (variable.mBounds.size() == 1)
                {
                    return variable.mSpelling + "(0)";
                }
            }
        }
    }
    return std::nullopt;
}

std::string CExpressionGenerator::Arguments(const SProcedure& aProcedure, std::int32_t aDepth)
{
    std::string text;
    for (const SParameter& parameter : aProcedure.mParameters)
    {
        const SVariable& wanted = parameter.mVariable;
        std::string argument;
        // Callers run CanCall first, so FindArgument has a value here. A scalar is passed by
        // reference half the time, but only through an assignable place of its own kind, never a
        // counter.
        if (wanted.mKind == EKind::Record || !wanted.mBounds.empty())
        {
            argument = *FindArgument(wanted);
        }
        else if (const auto place = Chance(50) ? Place(wanted.mKind, true) : std::nullopt)
        {
            // By reference: a variable of the parameter's own type.
            argument = *place;
        }
        else
        {
            // By value: "+ 0" (or + "") makes even a lone variable an expression, so that
            // a variable of another type, or a loop counter, is never passed by reference.
            const SExpression value = ValueFor(wanted.mKind, aDepth);
            argument = Parenthesised(value.mText) + (wanted.mKind == EKind::String ? " + \"\"" : " + 0");
        }
        text += (text.empty() ? "" : ", ") + argument;
    }
    return text;
}

} // namespace GenProg
