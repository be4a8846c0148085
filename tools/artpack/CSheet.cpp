/*
 * Parses a sheet source line by line through CLineReader, which strips a trailing '\r' and counts
 * lines, so every Fail throws a CSourceError at the current line. The sheet line must come first;
 * legend lines then fill a per-sheet key table that is consulted before '.' and the palette. Each
 * image line consumes exactly the sheet's HEIGHT following lines as rows, turning each character
 * into a palette index or SImage::Transparent. KeyText later flattens the image keys and flags for
 * the game.
 */
#include "tools/artpack/CSheet.h"

#include "tools/artpack/CSourceError.h"

#include <sstream>

namespace ArtPack
{
namespace
{

// Reads one line at a time and knows where it is, for error messages.
class CLineReader
{
public:
    CLineReader(std::istream& aSource, const std::string& aFileName) : mSource(aSource), mFileName(aFileName) {}

    bool Next(std::string& aLine)
    {
        if (!std::getline(mSource, aLine))
            return false;
        ++mLine;
        if (!aLine.empty() && aLine.back() == '\r')
            aLine.pop_back();
        return true;
    }

    [[noreturn]] void Fail(const std::string& aWhat) const { throw CSourceError(mFileName, mLine, aWhat); }

private:
    std::istream& mSource;
    // Held by reference: the reader lives only inside Parse, while the caller's file name lives
    // for the whole call.
    const std::string& mFileName;
    int mLine = 0;
};

bool IsBlankOrComment(const std::string& aLine)
{
    const auto first = aLine.find_first_not_of(" \t");
    return first == std::string::npos || aLine[first] == '#';
}

// The word "space" stands for ' ', which a whitespace-split line could not hold as a token.
char ReadKey(const std::string& aToken, CLineReader& aReader)
{
    if (aToken == "space")
        return ' ';
    if (aToken.size() != 1)
        aReader.Fail("a key is one character or the word space");
    return aToken[0];
}

} // namespace

CSheet CSheet::Parse(std::istream& aSource, const std::string& aFileName, const CPalette& aPalette)
{
    CSheet sheet;
    CLineReader reader(aSource, aFileName);
    std::array<int, 256> legend;
    legend.fill(-2); // -2: not in the sheet's legend
    std::string line;
    bool headerSeen = false;
    while (reader.Next(line))
    {
        if (IsBlankOrComment(line))
            continue;
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        if (word == "sheet")
        {
            if (headerSeen)
                reader.Fail("a source holds one sheet");
            std::string option;
            if (!(fields >> sheet.mName >> sheet.mWidth >> sheet.mHeight))
                reader.Fail("expected: sheet NAME WIDTH HEIGHT [masked]");
            if (fields >> option)
            {
                if (option != "masked")
                    reader.Fail("unknown sheet option " + option);
                sheet.mMasked = true;
            }
            if (sheet.mWidth < 1 || sheet.mHeight < 1 || sheet.mWidth > 320 || sheet.mHeight > 192)
                reader.Fail("an image is between 1x1 and 320x192 pixels");
            // A 3x3 image, 9 pixels, is refused; 4x3, 12 pixels, passes.
            if ((sheet.mWidth * sheet.mHeight) % 2 != 0)
                reader.Fail("width x height must be even, so images start on INTEGER elements");
            headerSeen = true;
        }
        else if (!headerSeen)
        {
            reader.Fail("the source must start with its sheet line");
        }
        else if (word == "legend")
        {
            std::string keyToken;
            int index = -1;
            // A repeated legend key overwrites the earlier index, so the last one wins.
            if (!(fields >> keyToken >> index) || index < 0 || index > 254)
                reader.Fail("expected: legend KEY INDEX with INDEX in 0..254");
            const char key = ReadKey(keyToken, reader);
            if (key == CPalette::TransparentKey && sheet.mMasked)
                reader.Fail("'.' stays transparent in a masked sheet");
            legend[static_cast<unsigned char>(key)] = index;
        }
        else if (word == "image")
        {
            SImage image;
            std::string keyToken;
            std::string flagToken;
            if (!(fields >> image.mName))
                reader.Fail("expected: image NAME [KEY [FLAG]]");
            // A missing key leaves SImage's blank key, and a missing flag leaves its '0'.
            if (fields >> keyToken)
                image.mKey = ReadKey(keyToken, reader);
            if (fields >> flagToken)
            {
                if (flagToken.size() != 1)
                    reader.Fail("a flag is one character");
                image.mFlag = flagToken[0];
            }
            image.mWidth = sheet.mWidth;
            image.mHeight = sheet.mHeight;
            // Rows are taken raw: a line starting with '#', or a blank line, inside an image
            // counts as a row, not a comment.
            for (int row = 0; row < sheet.mHeight; ++row)
            {
                if (!reader.Next(line))
                    reader.Fail("image " + image.mName + " ends early");
                if (static_cast<int>(line.size()) != sheet.mWidth)
                    reader.Fail("row " + std::to_string(row + 1) + " of " + image.mName + " has " +
                                std::to_string(line.size()) + " pixels, not " + std::to_string(sheet.mWidth));
                for (const char pixel : line)
                {
                    // The legend is tried first, so a legend entry for '.' or for a palette key
                    // overrides transparency or the palette colour in this sheet only.
                    const int local = legend[static_cast<unsigned char>(pixel)];
                    if (local >= 0)
                        image.mPixels.push_back(local);
                    else if (pixel == CPalette::TransparentKey)
                    {
                        if (!sheet.mMasked)
                            reader.Fail("transparent pixel in an unmasked sheet");
                        image.mPixels.push_back(SImage::Transparent);
                    }
                    else if (const auto index = aPalette.IndexOf(pixel))
                        image.mPixels.push_back(*index);
                    else
                        reader.Fail(std::string("unknown colour key '") + pixel + "'");
                }
            }
            sheet.mImages.push_back(std::move(image));
        }
        else
        {
            reader.Fail("unknown statement " + word);
        }
    }
    if (!headerSeen)
        reader.Fail("no sheet line");
    if (sheet.mImages.empty())
        reader.Fail("the sheet has no images");
    return sheet;
}

// Keys 'a' and 'b' with flags '0' and '1' give "ab\n01\n", one character per image on each line.
std::string CSheet::KeyText() const
{
    std::string keys;
    std::string flags;
    for (const SImage& image : mImages)
    {
        keys += image.mKey;
        flags += image.mFlag;
    }
    return keys + "\n" + flags + "\n";
}

} // namespace ArtPack
