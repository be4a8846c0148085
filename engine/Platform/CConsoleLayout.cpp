#include "engine/Platform/CConsoleLayout.h"

#include "util/Contracts.h"

#include <algorithm>
#include <vector>

namespace Platform
{

namespace
{

// True for the first byte of a UTF-8 character (not a continuation byte).
bool StartsCharacter(char aByte)
{
    return (static_cast<unsigned char>(aByte) & 0xC0) != 0x80;
}

// Offset just past the character that starts at aOffset.
std::size_t NextCharacter(std::string_view aText, std::size_t aOffset)
{
    ++aOffset;
    while (aOffset < aText.size() && !StartsCharacter(aText[aOffset]))
    {
        ++aOffset;
    }
    return aOffset;
}

} // namespace

void CConsoleLayout::WrapLine(std::size_t aLine, std::string_view aText, int aWidth, const CMeasure& aMeasure,
                              std::deque<SDrawLine>& aDrawLines)
{
    if (aText.empty())
    {
        aDrawLines.push_back({aLine, 0, 0});
        return;
    }
    std::vector<std::size_t> ends; // offset just past each character of aText
    for (std::size_t end = 0; end < aText.size();)
    {
        end = NextCharacter(aText, end);
        ends.push_back(end);
    }
    std::size_t first = 0; // index in ends of the piece's first character
    while (first < ends.size())
    {
        const std::size_t start = first == 0 ? 0 : ends[first - 1];
        const auto fits = [&](std::size_t aLast)
        { return aMeasure(aText.substr(start, ends[aLast] - start)) <= aWidth; };
        // The widths of the prefixes grow with their length, so the longest one
        // that fits is bracketed by doubling steps, then found by bisection; each
        // measurement stays close to the piece's own length even in a very long
        // line. The first character forms a piece even when it is too wide.
        std::size_t fitting = first;       // index of the last character of the longest known fit
        std::size_t tooWide = ends.size(); // index of the shortest known misfit, or past the end
        for (std::size_t step = 1; fitting + step < tooWide; step *= 2)
        {
            if (!fits(fitting + step))
            {
                tooWide = fitting + step;
                break;
            }
            fitting += step;
        }
        while (tooWide - fitting > 1)
        {
            const std::size_t middle = fitting + (tooWide - fitting) / 2;
            (fits(middle) ? fitting : tooWide) = middle;
        }
        aDrawLines.push_back({aLine, start, ends[fitting] - start});
        first = fitting + 1;
    }
}

void CConsoleLayout::Rewrap(const CConsoleLines& aLines, int aWidth, int aHeight, int aLineHeight,
                            const CMeasure& aMeasure)
{
    Util::Require(aLineHeight > 0, "console lines have a height");
    if (aWidth != mWrapWidth)
    {
        mDrawLines.clear();
        mWrappedEnd = aLines.FirstNumber();
        mWrapWidth = aWidth;
    }
    // Pieces of lines that the log has dropped go too.
    while (!mDrawLines.empty() && mDrawLines.front().Line < aLines.FirstNumber())
    {
        mDrawLines.pop_front();
    }
    for (std::size_t line = std::max(mWrappedEnd, aLines.FirstNumber()); line < aLines.EndNumber(); ++line)
    {
        WrapLine(line, aLines.Line(line), aWidth, aMeasure, mDrawLines);
    }
    mWrappedEnd = aLines.EndNumber();
    mMaxLines = std::max(0, aHeight) / aLineHeight;
    mViewLine = LastViewLine();
}

int CConsoleLayout::LastViewLine() const
{
    return std::max(0, DrawLineCount() - mMaxLines);
}

bool CConsoleLayout::ScrollBy(int aDelta)
{
    return ScrollTo(mViewLine + aDelta);
}

bool CConsoleLayout::ScrollTo(int aTopLine)
{
    const int viewLine = std::clamp(aTopLine, 0, LastViewLine());
    if (viewLine == mViewLine)
    {
        return false;
    }
    mViewLine = viewLine;
    return true;
}

int CConsoleLayout::TopBand(int aHeight, int aLineHeight) const
{
    return mMaxLines < DrawLineCount() ? aHeight % aLineHeight : 0;
}

} // namespace Platform
