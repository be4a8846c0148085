#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/IGraphicsExternal.h"
#include "qbasic/System/IErrorSink.h"
#include "qbasic/System/IGraphics.h"
#include "qbasic/System/IVariableBytes.h"

#include <array>
#include <cstdint>

namespace QBasic::System
{

// The program's screen: 320 x 192 palette indices, drawn by LINE and graphics PUT, and the
// VGA DAC through which the program sets its palette (OUT &H3C8 selects an entry, three
// OUT &H3C9 give its red, green and blue). The host reads the screen in place.
class CGraphics final : public IGraphics
{
public:
    static constexpr std::int32_t XSize = 320;
    static constexpr std::int32_t YSize = 192;

    CGraphics(IGraphicsExternal& aGraphicsExternal, IErrorSink& aErrors, IVariableBytes& aVariables);

    const std::uint8_t* ScreenData() const { return mScreenData.data(); }
    std::int32_t ScreenXSize() const { return XSize; }
    std::int32_t ScreenYSize() const { return YSize; }

    void SetCurrentColourIndex(std::int32_t aIndex) override;
    bool SetCurrentColourElement(std::int32_t aValue) override;
    bool Line(std::int32_t aX0, std::int32_t aY0, std::int32_t aX1, std::int32_t aY1, std::int32_t aColour,
              Program::ELineType aType) override;
    bool Put(std::int32_t aX, std::int32_t aY, const Program::CReference& aImage,
             Program::EPutOperation aOperation) override;

private:
    bool DrawLine(std::int32_t aX0, std::int32_t aY0, std::int32_t aX1, std::int32_t aY1,
                  std::uint8_t aColour);
    bool DrawRectangle(std::int32_t aX0, std::int32_t aY0, std::int32_t aX1, std::int32_t aY1,
                       std::uint8_t aColour);
    bool DrawFilledRectangle(std::int32_t aX0, std::int32_t aY0, std::int32_t aX1, std::int32_t aY1,
                             std::uint8_t aColour);
    // Sets every pixel of a rectangle that is known to lie on the screen.
    void Fill(std::int32_t aLeft, std::int32_t aTop, std::int32_t aRight, std::int32_t aBottom,
              std::uint8_t aColour);
    // Reads the first aByteSize bytes of the image variable into mImage.
    bool ReadImage(const Program::CReference& aImage, std::int32_t aByteSize);
    static bool OnScreen(std::int32_t aX, std::int32_t aY);

    IGraphicsExternal& mGraphicsExternal;
    IErrorSink& mErrors;
    IVariableBytes& mVariables; // where PUT finds its image
    // Palette entry that the next complete colour goes to (0..255).
    std::int32_t mCurrentColourIndex = 0;
    // Component that the next OUT &H3C9 gives: 0 red, 1 green, 2 blue.
    std::int32_t mCurrentComponent = 0;
    // Components collected so far for the current entry: red, green, blue.
    std::array<std::int32_t, 3> mComponents{};
    // The image bytes of the last PUT; kept so that drawing reuses its capacity.
    CByteString mImage;
    // Pixel (x, y) is byte y * XSize + x.
    std::array<std::uint8_t, XSize * YSize> mScreenData{};
};

} // namespace QBasic::System
