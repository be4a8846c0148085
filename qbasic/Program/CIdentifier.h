#pragma once

#include "qbasic/Program/ESuffix.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace QBasic::Program
{

// A name as written in the source, split into its body and its type suffix.
// It is the key of every name table: two identifiers are equal when their bodies
// match without regard to ASCII letter case; the suffix takes no part, so SCORE%,
// score and Score$ are one key.
class CIdentifier
{
public:
    // aIdentifier is the source text; never empty. A trailing %, &, ! or $ is the
    // suffix; any other last character (including #) belongs to the name.
    explicit CIdentifier(std::string_view aIdentifier);

    const std::string& Name() const { return mName; }
    ESuffix Suffix() const { return mSuffix; }
    // The text again: the name followed by its suffix character.
    std::string Identifier() const;

    // Case-insensitive lexicographic comparison of the names: <0, 0 or >0.
    int Compare(const CIdentifier& aOther) const;
    // A case-insensitive hash of the name, consistent with ==. It mixes every
    // character so that the parser's and interpreter's tables stay fast for
    // programs with thousands of names.
    std::size_t Hash() const;

    friend bool operator==(const CIdentifier& aLeft, const CIdentifier& aRight)
    {
        return aLeft.Compare(aRight) == 0;
    }
    friend bool operator<(const CIdentifier& aLeft, const CIdentifier& aRight)
    {
        return aLeft.Compare(aRight) < 0;
    }

private:
    std::string mName;
    ESuffix mSuffix;
};

} // namespace QBasic::Program

template <>
struct std::hash<QBasic::Program::CIdentifier>
{
    std::size_t operator()(const QBasic::Program::CIdentifier& aIdentifier) const noexcept
    {
        return aIdentifier.Hash();
    }
};
