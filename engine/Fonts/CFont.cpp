#include "engine/Fonts/CFont.h"

#include "engine/Kestrel/CFatalError.h"

#include <cstdint>

namespace Fonts
{

CFont::CFont(FT_Face aFace) : mFace(aFace) {}

FT_Face CFont::Face() const
{
    return mFace;
}

void CFont::SetSize(int aSize)
{
    Kestrel::Check(FT_Set_Char_Size(mFace, 0, aSize, 0, 0) == 0, "FT_Set_Char_Size() failed");
}

int CFont::ScaleVertically(long aDesignUnits) const
{
    // y_scale is the 16.16 factor from design units to 26.6 pixels. The product is
    // formed in 64 bits: large sizes would overflow 32.
    const std::int64_t product = static_cast<std::int64_t>(aDesignUnits) * mFace->size->metrics.y_scale;
    return static_cast<int>(product / 65536);
}

int CFont::YSize(int aSize)
{
    SetSize(aSize);
    return ScaleVertically(static_cast<long>(mFace->ascender) - mFace->descender);
}

int CFont::AscenderSize(int aSize)
{
    SetSize(aSize);
    return ScaleVertically(mFace->ascender);
}

int CFont::DescenderSize(int aSize)
{
    SetSize(aSize);
    return ScaleVertically(mFace->descender);
}

int CFont::GetCharacterXSize(char32_t aChar, FT_Vector aPosition, int aSize)
{
    SetSize(aSize);
    // The shift stays set for later glyph loads of this face.
    FT_Set_Transform(mFace, nullptr, &aPosition);
    Kestrel::Check(FT_Load_Char(mFace, aChar, FT_LOAD_RENDER) == 0, "FT_Load_Char() failed");
    return static_cast<int>(mFace->glyph->advance.x);
}

} // namespace Fonts
