/*
 * Splits a source name into its body and an optional type suffix, and gives the body an ASCII
 * case-insensitive order and hash. Compare and Hash both pass every character through FoldCase, so
 * identifiers that are equal under == always hash alike.
 */
#include "qbasic/Program/CIdentifier.h"

#include "util/Contracts.h"

#include <algorithm>
#include <cstdint>

namespace QBasic::Program
{

namespace
{

// Only a to z are raised; all other bytes pass unchanged.
char FoldCase(char aChar)
{
    return (aChar >= 'a' && aChar <= 'z') ? static_cast<char>(aChar - 'a' + 'A') : aChar;
}

ESuffix SuffixOf(char aLast)
{
    switch (aLast)
    {
    case '%':
        return ESuffix::Integer;
    case '&':
        return ESuffix::Long;
    case '!':
        return ESuffix::Single;
    case '$':
        return ESuffix::String;
    default:
        return ESuffix::None;
    }
}

} // namespace

CIdentifier::CIdentifier(std::string_view aIdentifier) : mSuffix(ESuffix::None)
{
    Util::Require(!aIdentifier.empty(), "an identifier is not empty");
    // The suffix is read from the last character only, so "A%%" keeps "A%" as its name with the
    // Integer suffix.
    mSuffix = SuffixOf(aIdentifier.back());
    if (mSuffix != ESuffix::None)
    {
        aIdentifier.remove_suffix(1);
    }
    // Fails for a lone suffix such as "$", which leaves nothing once the suffix is removed.
    Util::Require(!aIdentifier.empty(), "an identifier has a name before its suffix");
    mName = std::string(aIdentifier);
}

std::string CIdentifier::Identifier() const
{
    // Indexed by the enum's integer value; the None entry is never read because None adds no
    // character.
    static constexpr char suffixChars[] = {'\0', '%', '&', '!', '$'};
    std::string text = mName;
    if (mSuffix != ESuffix::None)
    {
        text += suffixChars[static_cast<int>(mSuffix)];
    }
    return text;
}

int CIdentifier::Compare(const CIdentifier& aOther) const
{
    const std::size_t common = std::min(mName.size(), aOther.mName.size());
    for (std::size_t i = 0; i < common; ++i)
    {
        const char left = FoldCase(mName[i]);
        const char right = FoldCase(aOther.mName[i]);
        if (left != right)
        {
            return static_cast<unsigned char>(left) < static_cast<unsigned char>(right) ? -1 : 1;
        }
    }
    if (mName.size() == aOther.mName.size())
    {
        return 0;
    }
    // A name that is a prefix of the other, ignoring case, sorts first: "ab" comes before "ABC".
    return mName.size() < aOther.mName.size() ? -1 : 1;
}

std::size_t CIdentifier::Hash() const
{
    // 64-bit FNV-1a over the case-folded name, folded to a size_t on 32-bit machines.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : mName)
    {
        hash ^= static_cast<unsigned char>(FoldCase(c));
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

} // namespace QBasic::Program
