#pragma once

#include "tools/genprog/IChoices.h"
#include "tools/genprog/SProgramModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace GenProg
{

// A generated expression with its static kind and a bound on its size: the largest
// magnitude a number can have, the longest a string can be.
struct SExpression
{
    std::string mText;
    EKind mKind = EKind::Integer;
    double mBound = 0;
};

// Random expressions that are valid and, as far as the generator can see, free of
// run-time errors: every operation is chosen so that its result's bound fits its type
// (no INTEGER or LONG overflow), divisors are never zero, subscripts stay within their
// bounds, substrings within their strings. Variables hold numbers within VariableBound
// and strings within StringBound, which every assignment keeps.
class CExpressionGenerator
{
public:
    static constexpr double VariableBound = 1000;
    static constexpr std::int32_t StringBound = 24;

    CExpressionGenerator(IChoices& aChoices, const SProgramModel& aModel) : mChoices(aChoices), mModel(aModel)
    {
    }

    // A number whose magnitude stays within aMaxBound.
    SExpression Numeric(std::int32_t aDepth, double aMaxBound);
    // An INTEGER or LONG number within aMaxBound.
    SExpression Integral(std::int32_t aDepth, double aMaxBound);
    // A string at most aMaxLength long.
    SExpression Text(std::int32_t aDepth, std::int32_t aMaxLength);
    // A value for a target of aKind (a number within VariableBound or a string within
    // StringBound).
    SExpression ValueFor(EKind aKind, std::int32_t aDepth);
    // A condition: a comparison, or a number read as true when not zero.
    std::string Condition(std::int32_t aDepth);
    // A place that holds a value of aKind (a scalar, an array element, a record field),
    // written with subscripts in range; aAssignable leaves out loop counters.
    std::optional<std::string> Place(EKind aKind, bool aAssignable);
    // "(i, j)": subscripts within aBounds.
    std::string Subscripts(const std::vector<std::int32_t>& aBounds, std::int32_t aDepth);
    // Whether the scope holds an argument for each array and record parameter.
    bool CanCall(const SProcedure& aProcedure) const;
    // The argument list of a call, each by reference or by value.
    std::string Arguments(const SProcedure& aProcedure, std::int32_t aDepth);

    // A number from 0 to aBound: a constant, a loop counter known to stay in range, or a
    // computed value folded into range.
    std::string Subscript(std::int32_t aBound, std::int32_t aDepth);

private:
    bool Chance(std::uint32_t aPercent) { return mChoices.Below(100) < aPercent; }
    SExpression Leaf(double aMaxBound);
    SExpression Literal(double aMaxBound);
    std::optional<SExpression> Call(EKind aKind, std::int32_t aDepth);
    // A variable to pass for an array parameter (one of the same shape) or a record
    // parameter (a record, or the first element of an array of records).
    std::optional<std::string> FindArgument(const SVariable& aWanted) const;
    // The path from a value of record type aRecord to a field of aKind, if it has one.
    std::optional<std::string> FieldPath(std::int32_t aRecord, EKind aKind);

    IChoices& mChoices;
    const SProgramModel& mModel;
    // Places being written around the one being written now: a subscript's expression may
    // hold an array element in turn (a place as a leaf starts its subscripts afresh).
    std::int32_t mPlaceNesting = 0;
};

// The suffix that writes a kind: %, &, !, $.
char Suffix(EKind aKind);
// The kind of the wider of two numbers: INTEGER < LONG < SINGLE.
EKind Wider(EKind aLeft, EKind aRight);
// The largest magnitude a number of aKind can hold (a practical one for SINGLE).
double Limit(EKind aKind);

} // namespace GenProg
