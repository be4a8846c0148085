#pragma once

#include "engine/Platform/CConsoleLines.h"
#include "engine/Platform/SDrawLine.h"

#include <deque>
#include <functional>
#include <string_view>

namespace Platform
{

// The console's wrapping and scrolling: log lines wrapped greedily by characters
// to the text width, and which display lines the window shows. Wrapping is
// incremental: lines already wrapped for the current width keep their pieces.
class CConsoleLayout
{
public:
    // Width in pixels of a piece of text as the window's font draws it.
    using CMeasure = std::function<int(std::string_view)>;

    // Splits aText into pieces no wider than aWidth, each of at least one
    // character; an empty text gives one empty piece. Pieces are appended to
    // aDrawLines with aLine as their line number.
    static void WrapLine(std::size_t aLine, std::string_view aText, int aWidth, const CMeasure& aMeasure,
                         std::deque<SDrawLine>& aDrawLines);

    // Brings the display lines up to date with aLines for a text area of aWidth x
    // aHeight pixels and lines aLineHeight pixels high, and shows the end.
    void Rewrap(const CConsoleLines& aLines, int aWidth, int aHeight, int aLineHeight,
                const CMeasure& aMeasure);

    // Moves the top visible line by aDelta, clamped to the lines there are;
    // returns whether the view moved.
    bool ScrollBy(int aDelta);
    // Moves the view so that aTopLine is the top visible line, clamped.
    bool ScrollTo(int aTopLine);

    int DrawLineCount() const { return static_cast<int>(mDrawLines.size()); }
    const SDrawLine& DrawLine(int aIndex) const { return mDrawLines[static_cast<std::size_t>(aIndex)]; }
    // Index of the top visible display line.
    int ViewLine() const { return mViewLine; }
    // Number of whole display lines that fit in the text area.
    int MaxLines() const { return mMaxLines; }
    // The largest top line: the view then shows the last line at the bottom.
    int LastViewLine() const;
    // Height of the band above the first visible line: when the lines overflow the
    // window, the leftover pixels go to the top so the last line touches the bottom.
    int TopBand(int aHeight, int aLineHeight) const;

private:
    std::deque<SDrawLine> mDrawLines; // the display lines, in order
    std::size_t mWrappedEnd = 0;      // number of the first log line not yet wrapped
    int mWrapWidth = -1;              // the width mDrawLines were wrapped to
    int mViewLine = 0;                // index of the top visible display line
    int mMaxLines = 0;                // whole display lines that fit
};

} // namespace Platform
