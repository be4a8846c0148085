/*
 * Opens a font file with FreeType and answers the engine's font questions from it, so text layout
 * can be tested without the engine. Each metric call first sets the face's character size and then
 * reads the face. Ascender and descender come from the face's design units times the size's y
 * scale. Character widths come from rendering the glyph and reading its advance.
 */
#pragma once

#include "engine/Kestrel/IFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace GameTests
{

// A font file opened with FreeType for layout tests that run without the engine;
// the metrics follow the engine's font contract (26.6 sizes, 72 dpi, 32-bit
// products of design units and the size's scale).
class CTestFont : public Kestrel::IFont
{
public:
    explicit CTestFont(const std::string& aPath)
    {
        // Either step failing throws, so a constructed object always holds an open library and
        // face.
        if (FT_Init_FreeType(&mLibrary) != 0 || FT_New_Face(mLibrary, aPath.c_str(), 0, &mFace) != 0)
        {
            throw std::runtime_error("cannot open font " + aPath);
        }
    }
    ~CTestFont() override
    {
        FT_Done_Face(mFace);
        FT_Done_FreeType(mLibrary);
    }
    CTestFont(const CTestFont&) = delete;
    CTestFont& operator=(const CTestFont&) = delete;

    FT_Face Face() const override { return mFace; }
    // FreeType keeps the descender negative, so subtracting it adds the depth below the baseline
    // to the ascender.
    int YSize(int aSize) override { return AscenderSize(aSize) - DescenderSize(aSize); }
    int AscenderSize(int aSize) override { return Scale(mFace->ascender, aSize); }
    int DescenderSize(int aSize) override { return Scale(mFace->descender, aSize); }
    int GetCharacterXSize(char32_t aChar, FT_Vector aPosition, int aSize) override
    {
        SetSize(aSize);
        // The position becomes the transform's delta, so the glyph is rendered at that sub-pixel
        // offset; the null matrix means no rotation or scaling.
        FT_Set_Transform(mFace, nullptr, &aPosition);
        if (FT_Load_Char(mFace, aChar, FT_LOAD_RENDER) != 0)
        {
            throw std::runtime_error("cannot render a character");
        }
        return static_cast<int>(mFace->glyph->advance.x);
    }

private:
    void SetSize(int aSize)
    {
        if (FT_Set_Char_Size(mFace, 0, aSize, 0, 0) != 0)
        {
            throw std::runtime_error("cannot set the font size");
        }
    }
    int Scale(FT_Short aDesignUnits, int aSize)
    {
        SetSize(aSize);
        // y_scale is a 16.16 factor, so dividing the product by 65536 gives 26.6 units: an
        // ascender of 1000 with y_scale 131072 (2.0) gives 2000, that is 31.25 pixels.
        const auto scale = static_cast<std::int32_t>(mFace->size->metrics.y_scale);
        return static_cast<std::int32_t>(aDesignUnits) * scale / 65536;
    }

    FT_Library mLibrary = nullptr;
    FT_Face mFace = nullptr;
};

} // namespace GameTests
