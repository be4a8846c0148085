#pragma once

#include "game/Text/CIntermediate.h"
#include "game/Text/CLineInfo.h"
#include "game/Text/CTextFragment.h"
#include "game/Text/CWrite.h"
#include "game/Text/EElementProcessMode.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Text
{

// Breaks runs of text into lines and places the lines. All values are 26.6 in
// layout space (origin at the window's bottom-left corner, y up). One Process per
// instance: the processor keeps its lines and pieces afterwards.
class CProcessor
{
public:
    // aXSize is the wrap width or -1 for none; aXAlign 0, 0.5 or 1 puts the
    // origin at the start, middle or end of every line; aYAlign 0 puts the block's
    // top at the origin, 1 its bottom. Returns one fragment per non-empty piece, in
    // the order of the pieces.
    std::vector<CTextFragment> Process(std::int32_t aOriginX, std::int32_t aOriginY, std::int32_t aXSize,
                                       float aXAlign, std::int32_t aLineSpacing, float aYAlign,
                                       const std::vector<CWrite>& aWrites);

private:
    void BreakLines(const std::vector<CWrite>& aWrites);
    std::vector<CTextFragment> Place(std::int32_t aOriginX, std::int32_t aOriginY, float aXAlign,
                                     std::int32_t aLineSpacing, float aYAlign) const;

    void ProcessCharacter(char32_t aChar, const CWrite& aWrite);
    void ProcessElement(bool aIsSpace, std::int32_t aXSize, std::int32_t aAscenderSize, std::int32_t aDescenderSize);
    void StartWord(bool aIsSpace);
    void CommitWord();
    void StartLine();
    void RestartLine();
    void EndLine();

    bool mWrap = false;               // wrapping is on
    std::int32_t mXSize = -1;         // wrap width
    std::int32_t mX = 0;              // pen position on the current line, from the line start
    std::size_t mCurrentCharacterIndex = 0; // byte index in the current run of the character being processed
    EElementProcessMode mElementProcessMode = EElementProcessMode::None;
    std::int32_t mSpacesXSize = 0;    // width of the current run of spaces
    std::int32_t mWordXSize = 0;      // width of the current word so far
    std::int32_t mWordMaxAscenderSize = 0;  // largest ascender since the word or space run began
    std::int32_t mWordMaxDescenderSize = 0; // largest descender (positive) since then
    std::size_t mWordStartCharacterIndex = 0; // byte index where the current word began
    bool mLineStarted = false;        // a line is open
    std::int32_t mLineXSize = 0;      // width of the open line up to its last committed word
    std::int32_t mLineMaxAscenderSize = 0;
    std::int32_t mLineMaxDescenderSize = 0;
    std::vector<CIntermediate> mIntermediates; // pieces found so far
    std::vector<CLineInfo> mLines;             // finished lines
};

} // namespace Text
