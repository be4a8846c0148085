/*
 * Records a LINE statement as five INTEGER expressions: the two end points and a colour. It also
 * stores a line type that picks between a plain line and the B or BF box forms. All five
 * expressions are checked to be non-null at construction, so the accessors hand out references.
 * The type is an enum value fixed at parse time, not an expression.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "qbasic/Program/Instructions/ELineType.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// LINE (x0, y0)-(x1, y1), colour [, B | BF].
class CGraphicsLineInstruction final : public CInstruction
{
public:
    CGraphicsLineInstruction(CExpressionPtr aX0Expression, CExpressionPtr aY0Expression,
                             CExpressionPtr aX1Expression, CExpressionPtr aY1Expression,
                             CExpressionPtr aColourExpression, ELineType aType)
        : mX0Expression(std::move(aX0Expression)), mY0Expression(std::move(aY0Expression)),
          mX1Expression(std::move(aX1Expression)), mY1Expression(std::move(aY1Expression)),
          mColourExpression(std::move(aColourExpression)), mType(aType)
    {
        Util::Require(mX0Expression != nullptr, "CGraphicsLineInstruction has its X0Expression");
        Util::Require(mY0Expression != nullptr, "CGraphicsLineInstruction has its Y0Expression");
        Util::Require(mX1Expression != nullptr, "CGraphicsLineInstruction has its X1Expression");
        Util::Require(mY1Expression != nullptr, "CGraphicsLineInstruction has its Y1Expression");
        // Colour is required too. Any code that builds this instruction for a LINE written without
        // a colour must supply a colour expression itself.
        Util::Require(mColourExpression != nullptr, "CGraphicsLineInstruction has its ColourExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::GraphicsLine; }

    const CExpression& X0Expression() const { return *mX0Expression; }
    const CExpression& Y0Expression() const { return *mY0Expression; }
    const CExpression& X1Expression() const { return *mX1Expression; }
    const CExpression& Y1Expression() const { return *mY1Expression; }
    const CExpression& ColourExpression() const { return *mColourExpression; }
    // The type separates the plain line from the B and BF box forms. Being an enum rather than an
    // expression, it is fixed once the statement is parsed.
    ELineType Type() const { return mType; }

private:
    CExpressionPtr mX0Expression;     // INTEGER
    CExpressionPtr mY0Expression;     // INTEGER
    CExpressionPtr mX1Expression;     // INTEGER
    CExpressionPtr mY1Expression;     // INTEGER
    CExpressionPtr mColourExpression; // INTEGER
    ELineType mType;
};

} // namespace QBasic::Program
