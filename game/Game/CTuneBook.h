#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game
{

// The game's named tunes, as the data file "tunes.txt" holds them for the shell and for
// RPG.BAS alike: "#name" starts an entry; the next line is its tune (the melody), and a
// second line, when there is one, its bass. Music has both and is looped; a sound has
// one and plays once. Empty lines and lines starting with an apostrophe are notes.
class CTuneBook final
{
  public:
    struct SEntry
    {
        std::string mMelody;
        std::string mBass;
    };

    explicit CTuneBook(const std::vector<std::string>& aLines);

    // The entry named aName; null when there is none.
    const SEntry* Find(std::string_view aName) const;

  private:
    std::map<std::string, SEntry, std::less<>> mEntries;
};

} // namespace Game
