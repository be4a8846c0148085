/*
 * Formats source errors into exception messages while keeping the raw 0-based position for
 * callers.
 */
#include "qbasic/Parser/CSourceError.h"

namespace QBasic::Parser
{

CSourceError::CSourceError(std::int32_t aLine, std::int32_t aPos, std::string_view aMessage)
    : std::runtime_error(DescribeSourceError(aLine, aPos, aMessage)), mLine(aLine), mPos(aPos)
{
}

std::string DescribeSourceError(std::int32_t aLine, std::int32_t aPos, std::string_view aMessage)
{
    return "Error on line " + std::to_string(aLine + 1) + ", char " + std::to_string(aPos) + ": " +
           std::string(aMessage);
}

} // namespace QBasic::Parser
