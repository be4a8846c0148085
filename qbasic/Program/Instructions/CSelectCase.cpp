/*
 * Builds CASE list items in three shapes: a single value, a range, and an IS comparison. It also
 * guards the accessors that make sense for only one of those shapes.
 */
#include "qbasic/Program/Instructions/CSelectCase.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

CSelectCase::CSelectCase(CExpressionPtr aExpression)
    : mType(ECaseType::Normal), mExpression(std::move(aExpression)), mOperator(ECaseIsOperator::Equal)
{
    Util::Require(mExpression != nullptr, "a CASE item has its expression");
}

CSelectCase::CSelectCase(CExpressionPtr aExpression, CExpressionPtr aEndExpression)
    : mType(ECaseType::Range), mExpression(std::move(aExpression)), mEndExpression(std::move(aEndExpression)),
      mOperator(ECaseIsOperator::Equal)
{
    Util::Require(mExpression != nullptr && mEndExpression != nullptr, "a CASE range has both bounds");
}

CSelectCase::CSelectCase(ECaseIsOperator aOperator, CExpressionPtr aExpression)
    : mType(ECaseType::Is), mExpression(std::move(aExpression)), mOperator(aOperator)
{
    Util::Require(mExpression != nullptr, "a CASE IS item has its expression");
}

const CExpression& CSelectCase::GetEndExpression() const
{
    // Normal and Is items have a null end expression, so this check stops it from being
    // dereferenced.
    Util::Require(mType == ECaseType::Range, "GetEndExpression of a CASE range");
    return *mEndExpression;
}

ECaseIsOperator CSelectCase::GetOperator() const
{
    Util::Require(mType == ECaseType::Is, "GetOperator of a CASE IS item");
    return mOperator;
}

} // namespace QBasic::Program
