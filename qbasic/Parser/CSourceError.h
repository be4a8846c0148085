#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace QBasic::Parser
{

// A source that cannot be compiled for a reason outside the parse error codes: its
// text is malformed, or a literal cannot be converted (bad digits, a string character
// without a code page 437 form). It carries the 0-based position of the fault, and
// what() reads like every other load error (DescribeSourceError).
class CSourceError : public std::runtime_error
{
public:
    CSourceError(std::int32_t aLine, std::int32_t aPos, std::string_view aMessage);

    std::int32_t Line() const { return mLine; }
    std::int32_t Pos() const { return mPos; }

private:
    std::int32_t mLine; // 0-based line
    std::int32_t mPos;  // 0-based column, in characters
};

// The text a host shows for a load error at a 0-based line and column, with the line
// counted from 1: "Error on line 3, char 7: ExpectedEndStatement".
std::string DescribeSourceError(std::int32_t aLine, std::int32_t aPos, std::string_view aMessage);

} // namespace QBasic::Parser
