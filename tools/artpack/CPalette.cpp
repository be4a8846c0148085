/*
 * Parse reads the palette source into mColours and the key-to-index table mIndexByKey, throwing a
 * CSourceError that names the line for any line that breaks the format or repeats a key or index.
 * IndexOf answers from that table with one lookup, while ColourAt scans mColours, and ProgramText
 * walks every index from 0 up through ColourAt.
 */
#include "tools/artpack/CPalette.h"

#include "tools/artpack/CSourceError.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace ArtPack
{

CPalette CPalette::Parse(std::istream& aSource, const std::string& aFileName)
{
    CPalette palette;
    // -1 marks a key with no colour; IndexOf and the duplicate-key check below rely on it.
    palette.mIndexByKey.fill(-1);
    std::array<bool, 256> indexUsed{};
    std::string line;
    for (int lineNumber = 1; std::getline(aSource, line); ++lineNumber)
    {
        std::istringstream fields(line);
        std::string key;
        // A blank line fails the read, and a first word starting with '#' is a comment, so '#' can
        // never be a key.
        if (!(fields >> key) || key[0] == '#')
            continue;
        SColour colour;
        if (key.size() != 1 || key[0] == TransparentKey)
            throw CSourceError(aFileName, lineNumber, "a key is one character other than '.'");
        if (!(fields >> colour.mIndex >> colour.mRed >> colour.mGreen >> colour.mBlue))
            throw CSourceError(aFileName, lineNumber, "expected KEY INDEX RED GREEN BLUE NAME");
        // The rest of the line, with leading blanks skipped, is the name; with nothing left the
        // name stays empty.
        std::getline(fields >> std::ws, colour.mName);
        colour.mKey = key[0];
        if (colour.mIndex < 0 || colour.mIndex > 254)
            throw CSourceError(aFileName, lineNumber, "index must lie in 0..254 (LINE cannot draw 255)");
        for (int component : {colour.mRed, colour.mGreen, colour.mBlue})
            if (component < 0 || component > 63)
                throw CSourceError(aFileName, lineNumber, "components must lie in 0..63");
        // Cast so that a char above 127 indexes 128..255 instead of going negative.
        const auto keySlot = static_cast<unsigned char>(colour.mKey);
        if (palette.mIndexByKey[keySlot] >= 0)
            throw CSourceError(aFileName, lineNumber, std::string("key '") + colour.mKey + "' used twice");
        if (indexUsed[colour.mIndex])
            throw CSourceError(aFileName, lineNumber, "index " + std::to_string(colour.mIndex) + " used twice");
        indexUsed[colour.mIndex] = true;
        palette.mIndexByKey[keySlot] = colour.mIndex;
        palette.mColours.push_back(colour);
    }
    if (palette.mColours.empty())
        throw CSourceError(aFileName, 1, "the palette has no colours");
    return palette;
}

std::optional<int> CPalette::IndexOf(char aKey) const
{
    const int index = mIndexByKey[static_cast<unsigned char>(aKey)];
    if (index < 0)
        return std::nullopt;
    return index;
}

SColour CPalette::ColourAt(int aIndex) const
{
    const auto found = std::find_if(mColours.begin(), mColours.end(),
                                    [aIndex](const SColour& aColour) { return aColour.mIndex == aIndex; });
    if (found == mColours.end())
        return SColour{aIndex, 0, 0, 0, 0, {}};
    return *found;
}

std::string CPalette::ProgramText() const
{
    // Every index from 0 to the highest one set gets a line; gaps come out black from ColourAt, as
    // "000000". For red 63, green 0, blue 5 the line is "630005".
    int highest = 0;
    for (const SColour& colour : mColours)
        highest = std::max(highest, colour.mIndex);
    std::string text;
    for (int index = 0; index <= highest; ++index)
    {
        const SColour colour = ColourAt(index);
        char line[16];
        std::snprintf(line, sizeof line, "%02d%02d%02d\n", colour.mRed, colour.mGreen, colour.mBlue);
        text += line;
    }
    return text;
}

} // namespace ArtPack
