#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Kestrel
{

// A TrueType face opened by the font module, which owns it. Sizes and results
// are 26.6 fixed point pixels (1/64 pixel); aSize is the nominal character height.
class IFont
{
public:
    virtual ~IFont() = default;

    // The face itself, for reading the glyph image that GetCharacterXSize rendered.
    virtual FT_Face Face() const = 0;
    // Line height: ascender minus descender at aSize.
    virtual int YSize(int aSize) = 0;
    // Ascender at aSize (positive).
    virtual int AscenderSize(int aSize) = 0;
    // Descender at aSize (negative or 0).
    virtual int DescenderSize(int aSize) = 0;
    // Renders the character aChar (a Unicode code point) at aSize, shifted by
    // aPosition (26.6), into the face's glyph slot; returns its advance.
    virtual int GetCharacterXSize(char32_t aChar, FT_Vector aPosition, int aSize) = 0;
};

} // namespace Kestrel
