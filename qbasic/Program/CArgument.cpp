/*
 * Builds a formal parameter and refuses a null type, so that Matches may dereference it.
 */
#include "qbasic/Program/CArgument.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

CArgument::CArgument(CIdentifier aIdentifier, CTypePtr aType)
    : mIdentifier(std::move(aIdentifier)), mType(std::move(aType))
{
    Util::Require(mType != nullptr, "an argument has a type");
}

} // namespace QBasic::Program
