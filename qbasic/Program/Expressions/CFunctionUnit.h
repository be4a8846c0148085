#pragma once

#include "qbasic/Program/Expressions/CUnit.h"

#include <memory>
#include <vector>

namespace QBasic::Program
{

class CExpression;

// The base of built-in and user function calls. The arguments are separate
// expressions, not inlined units, so that the run time can evaluate them one at
// a time and suspend between them.
class CFunctionUnit : public CUnit
{
public:
    const std::vector<std::shared_ptr<const CExpression>>& Arguments() const { return mArguments; }

protected:
    CFunctionUnit(EUnitType aUnitType, std::vector<std::shared_ptr<const CExpression>> aArguments);

private:
    std::vector<std::shared_ptr<const CExpression>> mArguments; // in argument order
};

} // namespace QBasic::Program
