#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/ECaseIsOperator.h"
#include "qbasic/Program/Instructions/ECaseType.h"

namespace QBasic::Program
{

// One item of a CASE list; its expressions are compiled to the SELECT
// expression's type.
class CSelectCase
{
public:
    // CASE value.
    explicit CSelectCase(CExpressionPtr aExpression);
    // CASE low TO high.
    CSelectCase(CExpressionPtr aExpression, CExpressionPtr aEndExpression);
    // CASE IS op value.
    CSelectCase(ECaseIsOperator aOperator, CExpressionPtr aExpression);

    ECaseType GetType() const { return mType; }
    const CExpression& GetExpression() const { return *mExpression; }
    // Requires a Range item.
    const CExpression& GetEndExpression() const;
    // Requires an Is item.
    ECaseIsOperator GetOperator() const;

private:
    ECaseType mType;
    CExpressionPtr mExpression;
    CExpressionPtr mEndExpression; // Range only
    ECaseIsOperator mOperator;     // Is only
};

} // namespace QBasic::Program
