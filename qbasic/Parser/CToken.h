#pragma once

#include "qbasic/Parser/ETokenType.h"
#include "qbasic/Program/CValue.h"

#include <cstdint>
#include <memory>
#include <string>

namespace QBasic
{
class CCP437Encoder;
}

namespace QBasic::Parser
{

// One token of the source with its position. Literal tokens turn their text into a
// value on demand, so that only the literals the parser actually reads are converted.
class CToken
{
public:
    // aLine and aPos are 0-based; aPos counts characters (a tab counts 1). The text is
    // non-empty unless the token is a StringLiteral or a Newline.
    CToken(ETokenType aType, std::string aText, std::int32_t aLine, std::int32_t aPos);

    ETokenType Type() const { return mType; }
    // UTF-8; a keyword in upper case, a comment's text for a Newline made by a comment.
    const std::string& Text() const { return mText; }
    std::int32_t Line() const { return mLine; }
    std::int32_t Pos() const { return mPos; }

    // The value of a Number, NumberFixed or StringLiteral token (precondition); the
    // null value for a %-suffixed Number outside the INTEGER range. Malformed digits,
    // a malformed fixed-point text, a string character without a code page 437 form and
    // a string longer than Limits::MaxStringLength bytes throw std::runtime_error with
    // the reason.
    Program::CValue GetValue(const CCP437Encoder& aCP437Encoder);

    // The digits of aText in base aRadix (2 to 36), in 32-bit arithmetic that wraps
    // around; empty text gives 0. Throws std::runtime_error("Invalid integer character")
    // or ("Digit out of range").
    static std::int32_t ParseInt(std::int32_t aRadix, std::string_view aText);

private:
    Program::CValue ComputeValue(const CCP437Encoder& aCP437Encoder) const;
    Program::CValue NumberValue() const;
    Program::CValue NumberFixedValue() const;

    ETokenType mType;
    std::string mText;
    std::int32_t mLine;
    std::int32_t mPos;
    bool mValueComputed = false; // mValue holds the literal's value (which may be null)
    Program::CValue mValue;
};

using CTokenPtr = std::shared_ptr<CToken>;

} // namespace QBasic::Parser
