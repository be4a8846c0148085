/*
 * Builds a map of named tunes from the lines of the tune data and looks names up by string view
 * without building a string.
 */
#include "game/Game/CTuneBook.h"

namespace Game
{

CTuneBook::CTuneBook(const std::vector<std::string>& aLines)
{
    SEntry* entry = nullptr;
    for (const std::string& line : aLines)
    {
        if (line.empty() || line.front() == '\'')
        {
            continue;
        }
        if (line.front() == '#')
        {
            // Assigning {} makes a repeated name start again, so its later entry wins. Lines
            // before the first "#" have no entry and are dropped. Every line after the melody
            // replaces the bass.
            entry = &mEntries[line.substr(1)];
            *entry = {};
        }
        else if (entry != nullptr)
        {
            (entry->mMelody.empty() ? entry->mMelody : entry->mBass) = line;
        }
    }
}

const CTuneBook::SEntry* CTuneBook::Find(std::string_view aName) const
{
    const auto found = mEntries.find(aName);
    return found == mEntries.end() ? nullptr : &found->second;
}

} // namespace Game
