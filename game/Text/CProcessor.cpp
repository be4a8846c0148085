/*
 * Lays out a block in two passes that share mLines and mIntermediates. BreakLines walks each run's
 * characters once, grouping them into words and space runs, and ends a line at a line feed or
 * where a word's first character would pass the wrap width. It records a piece per run per line
 * and a CLineInfo per finished line. Place then stacks the lines downwards from the top and turns
 * each non-empty piece into a fragment, relying on pieces having been appended in line order.
 */
#include "game/Text/CProcessor.h"

#include "engine/Kestrel/IFont.h"
#include "game/Text/Utf8.h"
#include "util/Contracts.h"

#include <algorithm>

namespace Text
{

namespace
{

// Only U+0020 separates words; tabs and other spaces count as word characters.
constexpr char32_t LineFeed = U'\n';
constexpr char32_t Space = U' ';

std::int32_t Truncate(float aValue)
{
    return static_cast<std::int32_t>(aValue);
}

} // namespace

std::vector<CTextFragment> CProcessor::Process(std::int32_t aOriginX, std::int32_t aOriginY, std::int32_t aXSize,
                                               float aXAlign, std::int32_t aLineSpacing, float aYAlign,
                                               const std::vector<CWrite>& aWrites)
{
    Util::Require(!aWrites.empty(), "a text block needs at least one run");
    Util::Require(mLines.empty() && mIntermediates.empty(), "a processor lays out one block");
    mXSize = aXSize;
    mWrap = aXSize != -1;
    BreakLines(aWrites);
    return Place(aOriginX, aOriginY, aXAlign, aLineSpacing, aYAlign);
}

void CProcessor::BreakLines(const std::vector<CWrite>& aWrites)
{
    for (const CWrite& write : aWrites)
    {
        if (!mLineStarted)
        {
            StartLine();
        }
        // Its Line is the index EndLine will give the open line, since finished lines already fill
        // mLines.
        mIntermediates.emplace_back(static_cast<std::int32_t>(mLines.size()), mX, write, 0);
        const std::string& text = write.Text();
        // While a character is processed, mCurrentCharacterIndex is its first byte, so CommitWord
        // ends a piece just before the character that ended the word.
        for (mCurrentCharacterIndex = 0; mCurrentCharacterIndex < text.size();)
        {
            std::size_t next = mCurrentCharacterIndex;
            const char32_t character = NextCharacter(text, next);
            ProcessCharacter(character, write);
            mCurrentCharacterIndex = next;
        }
        // A run that stops inside a word keeps that word: the word ends with its
        // run, so its piece shows it and the next run continues the same line.
        if (mElementProcessMode == EElementProcessMode::Word)
        {
            CommitWord();
        }
    }
    if (mLineStarted)
    {
        // A trailing space run is committed too, so those spaces join the last piece and the last
        // line's width.
        if (mElementProcessMode != EElementProcessMode::None)
        {
            CommitWord();
        }
        EndLine();
    }
}

void CProcessor::ProcessCharacter(char32_t aChar, const CWrite& aWrite)
{
    Kestrel::IFont& font = aWrite.Font();
    if (aChar == LineFeed)
    {
        if (mElementProcessMode != EElementProcessMode::None)
        {
            CommitWord();
        }
        else if (mLineMaxAscenderSize == 0 && mLineMaxDescenderSize == 0)
        {
            // An empty line is as tall as a line of its run's font, so an empty
            // paragraph leaves the same gap as a line of text would.
            mLineMaxAscenderSize = font.AscenderSize(aWrite.FontSize());
            mLineMaxDescenderSize = -font.DescenderSize(aWrite.FontSize());
        }
        EndLine();
        // The piece ends before the line feed, which no fragment draws; a line feed that is the
        // run's last byte opens no line, leaving the next run to start one.
        const std::size_t nextIndex = mCurrentCharacterIndex + 1;
        if (nextIndex < aWrite.Text().size())
        {
            StartLine();
            mIntermediates.back().TextEndIndex = mCurrentCharacterIndex;
            mIntermediates.emplace_back(static_cast<std::int32_t>(mLines.size()), 0, aWrite, nextIndex);
        }
        return;
    }
    const std::int32_t xSize = font.GetCharacterXSize(aChar, FT_Vector{0, 0}, aWrite.FontSize());
    const std::int32_t ascenderSize = font.AscenderSize(aWrite.FontSize());
    // The descender is negated so that it is positive like the ascender.
    const std::int32_t descenderSize = -font.DescenderSize(aWrite.FontSize());
    ProcessElement(aChar == Space, xSize, ascenderSize, descenderSize);
}

void CProcessor::ProcessElement(bool aIsSpace, std::int32_t aXSize, std::int32_t aAscenderSize,
                                std::int32_t aDescenderSize)
{
    // This way a character that restarts a line fits on the new one.
    Util::Require(!mWrap || aXSize < mXSize, "every character is narrower than the wrap width");
    switch (mElementProcessMode)
    {
    case EElementProcessMode::None:
        StartWord(aIsSpace);
        break;
    case EElementProcessMode::Spaces:
        if (!aIsSpace)
        {
            // Only a word's first character decides whether it wraps; a word that
            // starts a line stays on it however long it is.
            mElementProcessMode = EElementProcessMode::Word;
            mWordStartCharacterIndex = mCurrentCharacterIndex;
            // For example, with a wrap width of 640, a pen at 576 and a first character 128 wide,
            // 704 exceeds 640 and the word moves down a line.
            if (mWrap && mX + aXSize > mXSize)
            {
                RestartLine();
            }
        }
        break;
    case EElementProcessMode::Word:
        if (aIsSpace)
        {
            CommitWord();
            StartWord(true);
        }
        break;
    }
    mX += aXSize;
    (aIsSpace ? mSpacesXSize : mWordXSize) += aXSize;
    mWordMaxAscenderSize = std::max(mWordMaxAscenderSize, aAscenderSize);
    mWordMaxDescenderSize = std::max(mWordMaxDescenderSize, aDescenderSize);
}

void CProcessor::StartWord(bool aIsSpace)
{
    Util::Require(mElementProcessMode == EElementProcessMode::None, "a word starts between words");
    mElementProcessMode = aIsSpace ? EElementProcessMode::Spaces : EElementProcessMode::Word;
    mWordStartCharacterIndex = mCurrentCharacterIndex;
    mSpacesXSize = 0;
    mWordXSize = 0;
    mWordMaxAscenderSize = 0;
    mWordMaxDescenderSize = 0;
}

void CProcessor::CommitWord()
{
    Util::Require(mElementProcessMode != EElementProcessMode::None, "only a started word is committed");
    mElementProcessMode = EElementProcessMode::None;
    // The line's width becomes the pen before that character, so a word's closing space is not
    // counted.
    mIntermediates.back().TextEndIndex = mCurrentCharacterIndex;
    mLineXSize = mX;
    mLineMaxAscenderSize = std::max(mLineMaxAscenderSize, mWordMaxAscenderSize);
    mLineMaxDescenderSize = std::max(mLineMaxDescenderSize, mWordMaxDescenderSize);
}

void CProcessor::StartLine()
{
    Util::Require(!mLineStarted, "one line at a time");
    mLineStarted = true;
    mX = 0;
    mLineXSize = 0;
    mLineMaxAscenderSize = 0;
    mLineMaxDescenderSize = 0;
}

void CProcessor::RestartLine()
{
    // The spaces between the last committed word and this one belong to no piece.
    const CWrite& write = *mIntermediates.back().Write;
    EndLine();
    StartLine();
    // The ended line keeps its width up to its last committed word, dropping the spaces; the new
    // piece starts at the word's first byte at x 0.
    mIntermediates.emplace_back(static_cast<std::int32_t>(mLines.size()), 0, write, mWordStartCharacterIndex);
    if (mElementProcessMode == EElementProcessMode::Word)
    {
        // mWordXSize is still 0 here, because the word's first character is added after this
        // returns, so the pen restarts at 0.
        mX = mWordXSize;
        mLineMaxAscenderSize = mWordMaxAscenderSize;
        mLineMaxDescenderSize = mWordMaxDescenderSize;
    }
}

void CProcessor::EndLine()
{
    Util::Require(mLineStarted, "only an open line ends");
    mLineStarted = false;
    mLines.emplace_back(mLineXSize, mLineMaxAscenderSize, mLineMaxDescenderSize);
}

std::vector<CTextFragment> CProcessor::Place(std::int32_t aOriginX, std::int32_t aOriginY, float aXAlign,
                                             std::int32_t aLineSpacing, float aYAlign) const
{
    // For two lines with ascender 768, descender 256 and spacing 128, the block is 128 + 2 × 1024
    // = 2176 high.
    std::int32_t blockYSize = static_cast<std::int32_t>(mLines.size() - 1) * aLineSpacing;
    for (const CLineInfo& line : mLines)
    {
        blockYSize += line.AscenderSize + line.DescenderSize;
    }
    // y starts at the block's top: with aYAlign 0.5 that is the origin plus 1088 for the block
    // above.
    std::int32_t y = Truncate(static_cast<float>(blockYSize) * aYAlign) + aOriginY;
    std::int32_t baselineY = 0;
    std::vector<CTextFragment> fragments;
    for (std::size_t index = 0; index < mIntermediates.size(); ++index)
    {
        const CIntermediate& piece = mIntermediates[index];
        const CLineInfo& line = mLines[piece.Line];
        // Each line's first piece puts the baseline one ascender below the top and moves the top
        // past the line and the spacing; later pieces on that line reuse the same baseline.
        if (index == 0 || mIntermediates[index - 1].Line != piece.Line)
        {
            baselineY = y - line.AscenderSize;
            y -= line.AscenderSize + line.DescenderSize + aLineSpacing;
        }
        // Empty pieces (an empty line, a run that is only a line feed) take their
        // line's height but draw nothing.
        if (piece.TextEndIndex == piece.TextStartIndex)
        {
            continue;
        }
        const bool nextOnSameLine = index + 1 < mIntermediates.size() && mIntermediates[index + 1].Line == piece.Line;
        // A piece spans to the start of the next piece on its line, or to the line's width if it
        // is the last.
        const std::int32_t xSize = (nextOnSameLine ? mIntermediates[index + 1].X : line.XSize) - piece.X;
        // Every piece of a line shifts by the same amount: a 6400-wide line with aXAlign 0.5 moves
        // left by 3200.
        const std::int32_t x = piece.X + aOriginX - Truncate(static_cast<float>(line.XSize) * aXAlign);
        const CWrite& write = *piece.Write;
        const std::int32_t ascenderSize = write.Font().AscenderSize(write.FontSize());
        // This descender keeps the font's sign, negative below the baseline, so the bottom is the
        // baseline plus the descender and the height is the ascender minus the descender.
        const std::int32_t descenderSize = write.Font().DescenderSize(write.FontSize());
        fragments.emplace_back(write,
                               write.Text().substr(piece.TextStartIndex, piece.TextEndIndex - piece.TextStartIndex),
                               x, baselineY + descenderSize, baselineY, xSize, ascenderSize - descenderSize);
    }
    return fragments;
}

} // namespace Text
