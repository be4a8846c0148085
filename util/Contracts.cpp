/*
 * Builds the message of a contract violation and throws it from FailContract, the path every
 * failed Require takes.
 */
#include "util/Contracts.h"

namespace Util
{

namespace
{

std::string Describe(const std::string& aWhat, const std::source_location& aLocation)
{
    // The message gives the text, then the file, line and function in parentheses.
    return "Contract violated: " + aWhat + " (" + aLocation.file_name() + ":" +
           std::to_string(aLocation.line()) + ", " + aLocation.function_name() + ")";
}

} // namespace

CContractViolation::CContractViolation(const std::string& aWhat, const std::source_location& aLocation)
    : std::logic_error(Describe(aWhat, aLocation)), mLocation(aLocation)
{
}

void FailContract(const char* aWhat, std::source_location aLocation)
{
    throw CContractViolation(aWhat, aLocation);
}

} // namespace Util
