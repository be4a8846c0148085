/*
 * Tests CGraphics, which keeps a 320 by 192 screen of one byte per pixel, draws horizontal and
 * vertical lines and boxes, sends palette entries to the host and copies images held in program
 * variables onto the screen. A recording palette stands in for the host and keeps each colour
 * sent. The fake interpreter side collects error messages and supplies the variable a PUT reads
 * its image from. Drawing calls return false and add one message on bad input, and the screen is
 * compared pixel by pixel with the expected rectangles.
 */
#include "qbasic/System/CGraphics.h"

#include "FakeInterpreterSide.h"
#include "qbasic/Program/CName.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

namespace QBasic::System
{
namespace
{

using Program::CValue;
using Program::ELineType;
using Program::EPrimitiveType;
using Program::EPutOperation;

// Host palette stub that keeps each SetColour call in order, so tests can compare the exact
// sequence sent.
class CRecordingPalette final : public IGraphicsExternal
{
  public:
    void SetColour(std::int32_t aIndex, std::int32_t aR, std::int32_t aG, std::int32_t aB) override
    {
        mColours.emplace_back(aIndex, aR, aG, aB);
    }

    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> mColours;
};

struct SRectangle
{
    // Inclusive bounds: the mRight column and the mBottom row are painted too.
    std::int32_t mLeft, mTop, mRight, mBottom;
};

using CScreen = std::array<std::uint8_t, 320 * 192>;

// Builds the expected screen: zero everywhere except the given rectangles, painted in aColour.
CScreen ScreenWith(std::uint8_t aColour, const std::vector<SRectangle>& aRectangles)
{
    CScreen screen{};
    for (const SRectangle& rectangle : aRectangles)
    {
        for (std::int32_t y = rectangle.mTop; y <= rectangle.mBottom; ++y)
        {
            for (std::int32_t x = rectangle.mLeft; x <= rectangle.mRight; ++x)
            {
                // Row-major with 320 bytes per row, the layout that Pixel reads from ScreenData.
                screen[static_cast<std::size_t>(y * 320 + x)] = aColour;
            }
        }
    }
    return screen;
}

class CGraphicsTest : public ::testing::Test
{
  protected:
    CScreen Screen() const
    {
        CScreen screen;
        // Copies the whole buffer so two screens can be compared with ==.
        std::copy_n(mGraphics.ScreenData(), screen.size(), screen.begin());
        return screen;
    }
    std::uint8_t Pixel(std::int32_t aX, std::int32_t aY) const
    {
        return mGraphics.ScreenData()[aY * 320 + aX];
    }

    CRecordingPalette mPalette;
    FakeInterpreterSide mState;
    // Declared after the palette and state it refers to, so both exist when it is built.
    CGraphics mGraphics{mPalette, mState, mState};
};

TEST_F(CGraphicsTest, TheScreenStartsBlankAndNoColourIsSent)
{
    EXPECT_EQ(mGraphics.ScreenXSize(), 320);
    EXPECT_EQ(mGraphics.ScreenYSize(), 192);
    EXPECT_EQ(Screen(), CScreen{});
    EXPECT_TRUE(mPalette.mColours.empty());
}

TEST_F(CGraphicsTest, LinesBoxesAndFilledBoxes)
{
    struct SCase
    {
        std::int32_t mX0, mY0, mX1, mY1, mColour;
        ELineType mType;
        std::string mError; // empty when the statement succeeds
        std::vector<SRectangle> mPainted;
    };
    using enum ELineType;
    const std::string coordinates = "Invalid LINE coordinates";
    // Coordinates are inclusive, so 319 and 191 are the last column and row and 320 or 192 is off
    // screen. Reversed ends are drawn in order, a single point is a valid line and diagonals are
    // refused. A colour of 254 draws while 255 and -1 are refused. A box with equal x or equal y
    // paints a single line. For the box from x 310 to 330 the top edge already runs off screen, so
    // nothing is painted.
    const std::vector<SCase> cases{
        {0, 0, 319, 0, 15, Line, "", {{0, 0, 319, 0}}},
        {0, 0, 320, 0, 15, Line, coordinates, {}},
        {5, 100, 5, 191, 15, Line, "", {{5, 100, 5, 191}}},
        {5, 100, 5, 192, 15, Line, coordinates, {}},
        {-1, 3, 4, 3, 15, Line, coordinates, {}},
        {20, 5, 10, 5, 15, Line, "", {{10, 5, 20, 5}}},
        {3, 3, 3, 3, 15, Line, "", {{3, 3, 3, 3}}},
        {10, 10, 20, 20, 1, Line, "Only horizontal and vertical lines are supported", {}},
        {0, 0, 1, 0, 255, Line, "Invalid colour value", {}},
        {0, 0, 1, 0, -1, FilledBox, "Invalid colour value", {}},
        {0, 0, 1, 0, 254, Line, "", {{0, 0, 1, 0}}},
        {10, 10, 12, 11, 15, Box, "", {{10, 10, 12, 11}}},
        {10, 10, 10, 20, 15, Box, "", {{10, 10, 10, 20}}},
        {14,
         14,
         10,
         10,
         15,
         Box,
         "",
         {{10, 10, 14, 10}, {10, 14, 14, 14}, {10, 11, 10, 13}, {14, 11, 14, 13}}},
        {10, 12, 14, 12, 15, Box, "", {{10, 12, 14, 12}}},
        // Each edge is drawn in turn: the top fits, the bottom does not.
        {10, 185, 20, 195, 15, Box, coordinates, {{10, 185, 20, 185}}},
        {310, 10, 330, 20, 15, Box, coordinates, {}},
        {0, 0, 319, 191, 7, FilledBox, "", {{0, 0, 319, 191}}},
        {7, 6, 5, 5, 15, FilledBox, "", {{5, 5, 7, 6}}},
        {5, 5, 7, 192, 15, FilledBox, coordinates, {}},
    };
    for (const SCase& testCase : cases)
    {
        // A fresh CGraphics per case, so each starts from a blank screen; the shared palette is
        // not checked here.
        CGraphics graphics(mPalette, mState, mState);
        mState.mErrors.clear();
        const bool drawn = graphics.Line(testCase.mX0, testCase.mY0, testCase.mX1, testCase.mY1,
                                         testCase.mColour, testCase.mType);
        // Labels each failure with the call it made.
        const std::string scope = "LINE (" + std::to_string(testCase.mX0) + ", " +
                                  std::to_string(testCase.mY0) + ")-(" + std::to_string(testCase.mX1) + ", " +
                                  std::to_string(testCase.mY1) + "), " + std::to_string(testCase.mColour) +
                                  " type " + std::to_string(static_cast<int>(testCase.mType));
        EXPECT_EQ(drawn, testCase.mError.empty()) << scope;
        EXPECT_EQ(mState.mErrors, testCase.mError.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{testCase.mError})
            << scope;
        CScreen screen;
        std::copy_n(graphics.ScreenData(), screen.size(), screen.begin());
        EXPECT_EQ(screen, ScreenWith(static_cast<std::uint8_t>(testCase.mColour), testCase.mPainted))
            << scope;
    }
}

TEST_F(CGraphicsTest, PaletteEntriesFollowTheDacProtocol)
{
    // After entry 5 is selected, components arrive as red, green, blue, and each third one sends
    // the entry to the host and moves to the next index, so 63 0 0 sets 5 and 1 2 3 sets 6.
    mGraphics.SetCurrentColourIndex(5);
    for (const std::int32_t component : {63, 0, 0, 1, 2, 3})
    {
        EXPECT_TRUE(mGraphics.SetCurrentColourElement(component));
    }
    // Components above 63 or below 0 are refused.
    EXPECT_FALSE(mGraphics.SetCurrentColourElement(64));
    EXPECT_FALSE(mGraphics.SetCurrentColourElement(-1));
    // Selecting an entry starts again at red.
    EXPECT_TRUE(mGraphics.SetCurrentColourElement(9));
    mGraphics.SetCurrentColourIndex(7);
    for (const std::int32_t component : {10, 20, 30})
    {
        EXPECT_TRUE(mGraphics.SetCurrentColourElement(component));
    }
    using CColour = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    // The lone 9 never reaches the host, because selecting an entry dropped it before a full
    // triple arrived.
    EXPECT_EQ(mPalette.mColours, (std::vector<CColour>{{5, 63, 0, 0}, {6, 1, 2, 3}, {7, 10, 20, 30}}));
    EXPECT_TRUE(mState.mErrors.empty());
}

TEST_F(CGraphicsTest, PaletteWritesPastTheLastEntryWrapToTheFirst)
{
    // After entry 255 the index wraps to 0, as the second triple shows.
    mGraphics.SetCurrentColourIndex(255);
    for (const std::int32_t component : {1, 1, 1, 2, 2, 2})
    {
        EXPECT_TRUE(mGraphics.SetCurrentColourElement(component));
    }
    using CColour = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    EXPECT_EQ(mPalette.mColours, (std::vector<CColour>{{255, 1, 1, 1}, {0, 2, 2, 2}}));
}

// Images as a program keeps them: an INTEGER array holding the header and the pixel bytes.
class CGraphicsPutTest : public CGraphicsTest
{
  protected:
    // Stores width in bits, height and the pixels from element aStart of the array on.
    void StoreImage(std::int32_t aStart, std::int32_t aWidthInBits, std::int32_t aHeight,
                    const std::vector<std::uint8_t>& aPixels)
    {
        // Little-endian header: width in bits in the first two bytes, height in the next two, then
        // one byte per pixel.
        CByteString bytes{static_cast<char>(aWidthInBits & 0xFF), static_cast<char>(aWidthInBits >> 8),
                          static_cast<char>(aHeight & 0xFF), static_cast<char>(aHeight >> 8)};
        bytes.append(aPixels.begin(), aPixels.end());
        // Writes the raw bytes into the array from element aStart on; a failure fails the test and
        // returns from this helper.
        ASSERT_TRUE(mImage.WriteData(aStart, bytes));
    }
    Program::CReference ImageAt(std::int32_t aElement) const
    {
        const std::array<std::int32_t, 1> subscripts{aElement};
        // Frame 0 and offset 0 for the unshared name; the subscript picks the element where the
        // image begins.
        return Program::CReference(mName, 0, subscripts, 0,
                                   *Program::CType::Primitive(EPrimitiveType::Integer));
    }
    // Points the fake side at this array, so a PUT reads its image from mImage.
    void SetUp() override { mState.mVariable = &mImage; }

    // 8 INTEGER elements of two bytes, 16 bytes in all, which the overflow case relies on.
    const Program::CVariableInfo mInfo{
        Program::CType::Array(1, Program::CType::Primitive(EPrimitiveType::Integer)), {8}};
    Interpreter::CVariable mImage{mInfo};
    const Program::CName mName{Program::CIdentifier("sprite%"), false, 0};
};

TEST_F(CGraphicsPutTest, PSetCopiesTheImageRowByRow)
{
    // Width 24 bits gives 3 pixels of 8 bits; placed at 317, 190 the 3 by 2 image ends exactly at
    // the right and bottom edges.
    StoreImage(0, 3 * 8, 2, {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(mGraphics.Put(317, 190, ImageAt(0), EPutOperation::PSet));
    EXPECT_EQ((std::array{Pixel(317, 190), Pixel(318, 190), Pixel(319, 190)}),
              (std::array<std::uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ((std::array{Pixel(317, 191), Pixel(318, 191), Pixel(319, 191)}),
              (std::array<std::uint8_t, 3>{4, 5, 6}));
    EXPECT_EQ(Pixel(316, 190), 0);
}

TEST_F(CGraphicsPutTest, AndAndOrCombineWithTheScreen)
{
    // Paints pixels 0 and 1 of row 0 with 0x3C before combining.
    ASSERT_TRUE(mGraphics.Line(0, 0, 1, 0, 0x3C, ELineType::Line));
    // An image with an odd number of pixels ends inside an INTEGER element.
    StoreImage(2, 2 * 8, 1, {0x0F, 0xF0});
    // AND: 0x3C & 0x0F = 0x0C and 0x3C & 0xF0 = 0x30.
    ASSERT_TRUE(mGraphics.Put(0, 0, ImageAt(2), EPutOperation::And));
    EXPECT_EQ(Pixel(0, 0), 0x0C);
    EXPECT_EQ(Pixel(1, 0), 0x30);
    // Element 2 again, which starts at byte 4 of the array.
    StoreImage(2, 3 * 8, 1, {0x01, 0x02, 0x80});
    // OR: 0x0C | 0x01 = 0x0D, 0x30 | 0x02 = 0x32, and the blank pixel 2 takes 0x80.
    ASSERT_TRUE(mGraphics.Put(0, 0, ImageAt(2), EPutOperation::Or));
    EXPECT_EQ((std::array{Pixel(0, 0), Pixel(1, 0), Pixel(2, 0)}),
              (std::array<std::uint8_t, 3>{0x0D, 0x32, 0x80}));
    EXPECT_TRUE(mState.mErrors.empty());
}

TEST_F(CGraphicsPutTest, BadImagesAndPlacesAreRefused)
{
    struct SCase
    {
        std::int32_t mWidthInBits, mHeight, mX, mY;
        std::string mError;
    };
    // A width of 12 bits is refused as a header. 21 pixels from x 300 would end at 320, past the
    // last column. 2 rows from y 191 would reach row 192, and negative positions are refused as
    // well.
    const std::vector<SCase> cases{
        {12, 1, 0, 0, "Invalid image header."},
        {21 * 8, 1, 300, 0, "Invalid PUT coordinates."},
        {8, 1, -1, 0, "Invalid PUT coordinates."},
        {8, 2, 0, 191, "Invalid PUT coordinates."},
        {8, 1, 0, -1, "Invalid PUT coordinates."},
        // 4 + 13 bytes do not fit the 16 bytes of the array.
        {13 * 8, 1, 0, 0, "Reading binary data from variable failed (buffer overflow)."},
    };
    for (const SCase& testCase : cases)
    {
        mState.mErrors.clear();
        // No pixel bytes are stored, so the last case fails only because the header asks for more
        // bytes than the array holds.
        StoreImage(0, testCase.mWidthInBits, testCase.mHeight, {});
        EXPECT_FALSE(mGraphics.Put(testCase.mX, testCase.mY, ImageAt(0), EPutOperation::PSet));
        EXPECT_EQ(mState.mErrors, std::vector<std::string>{testCase.mError});
    }
    // No refused PUT may paint anything.
    EXPECT_EQ(Screen(), CScreen{});
}

TEST_F(CGraphicsPutTest, AStringTooShortForTheImageIsRefused)
{
    const Program::CVariableInfo textInfo(Program::CType::Primitive(EPrimitiveType::String), {});
    Interpreter::CVariable text(textInfo);
    // Three bytes cannot hold the four-byte header that StoreImage lays out, so reading the image
    // overflows the string.
    ASSERT_TRUE(text.Set({}, 0, CValue::String({'\x08', '\0', '\x01'})));
    mState.mVariable = &text;
    const Program::CReference reference(mName, 0, {}, 0, *Program::CType::Primitive(EPrimitiveType::String));
    EXPECT_FALSE(mGraphics.Put(0, 0, reference, EPutOperation::PSet));
    EXPECT_EQ(mState.mErrors,
              std::vector<std::string>{"Reading binary data from variable failed (buffer overflow)."});
}

} // namespace
} // namespace QBasic::System
