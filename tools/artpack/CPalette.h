#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace ArtPack
{

// One entry of the game's palette: VGA DAC components (0..63 each).
struct SColour
{
    int mIndex = 0;
    char mKey = 0;
    int mRed = 0;
    int mGreen = 0;
    int mBlue = 0;
    std::string mName;
};

// The game's one palette. Its source lists one colour per line,
//     KEY INDEX RED GREEN BLUE NAME...
// where KEY is the character that stands for the colour in every art source.
// '.' is never a key: art sources use it for "transparent".
class CPalette
{
public:
    static constexpr char TransparentKey = '.';

    static CPalette Parse(std::istream& aSource, const std::string& aFileName);

    // The palette index a key stands for; none when the key is unknown.
    std::optional<int> IndexOf(char aKey) const;
    const std::vector<SColour>& Colours() const { return mColours; }
    // The colour at a palette index; entries never set are black.
    SColour ColourAt(int aIndex) const;

    // The palette as the game program reads it: one line per entry from 0 to the
    // highest index set, each "RRGGBB" as three two-digit decimal components.
    std::string ProgramText() const;

private:
    std::vector<SColour> mColours;
    std::array<int, 256> mIndexByKey{};
};

} // namespace ArtPack
