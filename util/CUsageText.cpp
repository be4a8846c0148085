/*
 * Assembles the usage texts from the program name, operands and option list. Spelled gives each
 * option's shown form. Synopsis wraps the bracketed options and the operands. Help lays the option
 * texts out in one column after the synopsis. Answer writes the help or the version line for the
 * request an argument makes.
 */
#include "util/CUsageText.h"

#include "util/Contracts.h"

#include <algorithm>
#include <sstream>

namespace Util
{

namespace
{

constexpr std::size_t LineWidth = 80;

std::string Spelled(const CUsageText::SOption& aOption)
{
    // "--keys" with value "LIST" becomes "--keys LIST"; a flag is its name alone.
    return aOption.mValue.empty() ? aOption.mName : aOption.mName + " " + aOption.mValue;
}

} // namespace

CUsageText::ERequest CUsageText::Request(std::string_view aArgument)
{
    return aArgument == "--help" ? ERequest::Help : aArgument == "--version" ? ERequest::Version : ERequest::None;
}

CUsageText::CUsageText(std::string aProgram, std::string aOperands, std::string aSummary,
                       std::vector<SOption> aOptions, std::string aEpilogue)
    : mProgram(std::move(aProgram)), mOperands(std::move(aOperands)), mSummary(std::move(aSummary)),
      mOptions(std::move(aOptions)), mEpilogue(std::move(aEpilogue))
{
}

std::string CUsageText::Synopsis() const
{
    std::vector<std::string> words;
    for (const SOption& option : mOptions)
    {
        words.push_back("[" + Spelled(option) + "]");
    }
    if (!mOperands.empty())
    {
        words.push_back(mOperands);
    }
    // Broken before a word that would pass the terminal's usual width, the further lines
    // indented under the first option.
    const std::string head = "usage: " + mProgram;
    std::string text = head;
    std::size_t lineStart = 0;
    for (const std::string& word : words)
    {
        // The second test keeps at least one word on each line, so a word wider than the line
        // still goes on it rather than leaving an empty line.
        if (text.size() - lineStart + 1 + word.size() > LineWidth && text.size() - lineStart > head.size())
        {
            text += "\n" + std::string(head.size(), ' ');
            // lineStart lands on the new line's first indent space, so the indent counts toward
            // the width exactly as the head did.
            lineStart = text.size() - head.size();
        }
        text += " " + word;
    }
    return text;
}

std::string CUsageText::Help() const
{
    std::size_t column = 0;
    for (const SOption& option : mOptions)
    {
        // The column is the widest spelled option, so every text starts at the same place.
        column = std::max(column, Spelled(option).size());
    }
    std::string text = Synopsis() + "\n" + mSummary + "\n\n";
    for (const SOption& option : mOptions)
    {
        std::istringstream lines(option.mText);
        std::string line;
        std::string head = Spelled(option);
        // An option with empty text yields no line at all; only the first line of a text carries
        // the option, and later lines are padded with spaces.
        while (std::getline(lines, line))
        {
            head.resize(column, ' ');
            text += "  " + head + "  " + line + "\n";
            head.clear();
        }
    }
    return mEpilogue.empty() ? text : text + "\n" + mEpilogue + "\n";
}

std::string CUsageText::VersionLine() const
{
    // The version macro must expand to a string literal, because it is joined to the literal
    // before it at compile time.
    return mProgram + " (Brindlemoor) " BRINDLEMOOR_VERSION;
}

void CUsageText::Answer(ERequest aRequest, std::ostream& aOut) const
{
    Require(aRequest != ERequest::None, "a request to answer");
    // Help already ends each line with a line end, while the version line gets one here; Require
    // throws on None.
    aOut << (aRequest == ERequest::Help ? Help() : VersionLine() + "\n");
}

} // namespace Util
