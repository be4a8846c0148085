/*
 * Represents the graphics PUT as X and Y INTEGER expressions, a REFERENCE-valued expression naming
 * the variable or element that holds the image, and an operation fixed at parse time. All three
 * expressions are checked to be non-null at construction, so the accessors return references. The
 * operation decides how the stored image is combined with what is already on screen.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "qbasic/Program/Instructions/EPutOperation.h"
#include "util/Contracts.h"

namespace QBasic::Program
{

// PUT (x, y), image, operation: draws an image held in a variable.
class CGraphicsPutInstruction final : public CInstruction
{
public:
    CGraphicsPutInstruction(CExpressionPtr aXExpression, CExpressionPtr aYExpression,
                            CExpressionPtr aImageExpression, EPutOperation aOperation)
        : mXExpression(std::move(aXExpression)), mYExpression(std::move(aYExpression)),
          mImageExpression(std::move(aImageExpression)), mOperation(aOperation)
    {
        Util::Require(mXExpression != nullptr, "CGraphicsPutInstruction has its XExpression");
        Util::Require(mYExpression != nullptr, "CGraphicsPutInstruction has its YExpression");
        // The image must be present, because the image data comes only from the referenced
        // variable.
        Util::Require(mImageExpression != nullptr, "CGraphicsPutInstruction has its ImageExpression");
    }

    EInstructionKind Kind() const override { return EInstructionKind::GraphicsPut; }

    const CExpression& XExpression() const { return *mXExpression; }
    const CExpression& YExpression() const { return *mYExpression; }
    const CExpression& ImageExpression() const { return *mImageExpression; }
    // The operation is a plain enum; the coordinates, by contrast, are expressions evaluated when
    // the instruction runs.
    EPutOperation Operation() const { return mOperation; }

private:
    CExpressionPtr mXExpression;     // INTEGER
    CExpressionPtr mYExpression;     // INTEGER
    CExpressionPtr mImageExpression; // a REFERENCE value: the variable or element that holds the image
    EPutOperation mOperation;
};

} // namespace QBasic::Program
