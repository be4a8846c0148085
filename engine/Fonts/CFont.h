#pragma once

#include "engine/Kestrel/IFont.h"

namespace Fonts
{

// A face opened by the font module; the module closes it.
class CFont final : public Kestrel::IFont
{
public:
    explicit CFont(FT_Face aFace);

    FT_Face Face() const override;
    int YSize(int aSize) override;
    int AscenderSize(int aSize) override;
    int DescenderSize(int aSize) override;
    int GetCharacterXSize(char32_t aChar, FT_Vector aPosition, int aSize) override;

private:
    // Sets the nominal character height to aSize (26.6 at 72 dots per inch).
    void SetSize(int aSize);
    // aDesignUnits in 26.6 pixels at the current size, truncated toward zero.
    int ScaleVertically(long aDesignUnits) const;

    FT_Face mFace; // the face, owned by the module
};

} // namespace Fonts
