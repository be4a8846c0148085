// The art compiler's output drawn by the runtime's own graphics PUT, the way the
// game does it: the BLOAD data lands in an INTEGER array, tiles are PUT with PSET,
// sprites with their AND mask and then their OR picture.
#include "tools/artpack/CPalette.h"
#include "tools/artpack/CPutImageEncoder.h"
#include "tools/artpack/CSheet.h"

#include "qbasic/Interpreter/CVariable.h"
#include "qbasic/Program/CName.h"
#include "qbasic/System/CGraphics.h"
#include "tests/qbasic/System/FakeInterpreterSide.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

using namespace QBasic;

class CIgnoredPalette final : public IGraphicsExternal
{
public:
    void SetColour(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
};

class ArtPackRoundTrip : public ::testing::Test
{
protected:
    ArtPackRoundTrip()
    {
        std::istringstream paletteSource("K 0 0 0 0 black\nW 5 63 63 63 white\nr 14 46 10 8 red\ng 9 0 40 0 green\n");
        mPalette = ArtPack::CPalette::Parse(paletteSource, "palette.txt");
        mState.mVariable = &mArray;
    }

    // Compiles a sheet, then does what BLOAD does: skips the 7-byte header and
    // writes the rest into the array from element 0.
    ArtPack::CSheet Load(const std::string& aSource)
    {
        std::istringstream source(aSource);
        ArtPack::CSheet sheet = ArtPack::CSheet::Parse(source, "sheet.txt", mPalette);
        const ArtPack::Bytes file =
            ArtPack::CPutImageEncoder::WrapForBload(ArtPack::CPutImageEncoder::EncodeSheet(sheet));
        const std::string data(file.begin() + 7, file.end());
        EXPECT_TRUE(mArray.WriteData(0, data));
        return sheet;
    }

    Program::CReference Element(std::int32_t aIndex) const
    {
        const std::array<std::int32_t, 1> subscripts{aIndex};
        return Program::CReference(mName, 0, subscripts, 0, *Program::CType::Primitive(Program::EPrimitiveType::Integer));
    }

    std::uint8_t Pixel(std::int32_t aX, std::int32_t aY) const { return mGraphics.ScreenData()[aY * 320 + aX]; }

    ArtPack::CPalette mPalette = ArtPack::CPalette();
    System::FakeInterpreterSide mState;
    CIgnoredPalette mExternal;
    System::CGraphics mGraphics{mExternal, mState, mState};
    const Program::CVariableInfo mInfo{
        Program::CType::Array(1, Program::CType::Primitive(Program::EPrimitiveType::Integer)), {64}};
    Interpreter::CVariable mArray{mInfo};
    const Program::CName mName{Program::CIdentifier("art%"), false, 0};
};

TEST_F(ArtPackRoundTrip, TilesDrawnWithPSetShowEveryPixel)
{
    const ArtPack::CSheet sheet = Load("sheet tiles 4 2\nimage a\nWrgK\nKgrW\nimage b\nrrrr\ngggg\n");
    // Each 4x2 image is 4 + 8 bytes: the second starts at element 6.
    ASSERT_TRUE(mGraphics.Put(10, 20, Element(6), Program::EPutOperation::PSet));
    ASSERT_TRUE(mGraphics.Put(0, 0, Element(0), Program::EPutOperation::PSet));
    for (const auto& [image, left, top] : {std::tuple{0, 0, 0}, std::tuple{1, 10, 20}})
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(Pixel(left + x, top + y), sheet.Images()[image].At(x, y)) << image << " " << x << "," << y;
    EXPECT_TRUE(mState.mErrors.empty());
}

TEST_F(ArtPackRoundTrip, MaskedSpritesLeaveTheBackgroundWhereTransparent)
{
    const ArtPack::CSheet sheet = Load("sheet sprites 4 2 masked\nimage a\n.rr.\nW..W\nimage b\n....\nKKKK\n");
    ASSERT_TRUE(mGraphics.Line(0, 0, 319, 191, 9, Program::ELineType::FilledBox));
    // Per sprite: mask (6 elements) then picture (6 elements).
    for (int sprite = 0; sprite < 2; ++sprite)
    {
        const int left = sprite * 8;
        ASSERT_TRUE(mGraphics.Put(left, 0, Element(sprite * 12), Program::EPutOperation::And));
        ASSERT_TRUE(mGraphics.Put(left, 0, Element(sprite * 12 + 6), Program::EPutOperation::Or));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
            {
                const int pixel = sheet.Images()[sprite].At(x, y);
                EXPECT_EQ(Pixel(left + x, y), pixel == ArtPack::SImage::Transparent ? 9 : pixel)
                    << sprite << " " << x << "," << y;
            }
    }
    EXPECT_TRUE(mState.mErrors.empty());
}

} // namespace
