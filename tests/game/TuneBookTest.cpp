/*
 * Tests CTuneBook, which turns lines into named entries. A line starting with # opens an entry,
 * the next line is its melody and an optional line after that is its bass. Lines starting with '
 * are skipped, and Find gives null for an unknown name. The second test loads the game's real
 * tunes file through SplitLines and parses both voices of each tune with Music::CTuneParser.
 */
#include "game/Game/CTuneBook.h"
#include "game/Game/SplitLines.h"
#include "music/CTuneParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{

using Game::CTuneBook;

TEST(TuneBook, EntriesHaveAMelodyAndMaybeABassAndNotesAreSkipped)
{
    // The note between #hit and its melody is skipped, so O5 C16 is the melody. #empty is the last
    // line, so both of its voices stay empty.
    const CTuneBook book({"' the tunes", "#title", "CDE", "O1 C", "", "#hit", "' short", "O5 C16", "#empty"});
    ASSERT_NE(book.Find("title"), nullptr);
    EXPECT_EQ(book.Find("title")->mMelody, "CDE");
    EXPECT_EQ(book.Find("title")->mBass, "O1 C");
    ASSERT_NE(book.Find("hit"), nullptr);
    EXPECT_EQ(book.Find("hit")->mMelody, "O5 C16");
    EXPECT_EQ(book.Find("hit")->mBass, "");
    ASSERT_NE(book.Find("empty"), nullptr);
    EXPECT_EQ(book.Find("empty")->mMelody, "");
    EXPECT_EQ(book.Find("nothing"), nullptr);
}

TEST(TuneBook, TheGamesMusicLoopsBothVoicesTogether)
{
    // The file is read as raw bytes, so its line ends are left for SplitLines to handle.
    std::ifstream file(BRINDLEMOOR_DATA_DIR "/tunes.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const CTuneBook book(Game::SplitLines(text));
    for (const char* name : {"title", "village", "moor", "barrow", "battle", "king", "victory", "defeat"})
    {
        SCOPED_TRACE(name);
        const CTuneBook::SEntry* entry = book.Find(name);
        ASSERT_NE(entry, nullptr);
        const Music::CTuneParser melody(entry->mMelody);
        const Music::CTuneParser bass(entry->mBass);
        // On a failure the message shows where the voice stopped parsing and why.
        ASSERT_TRUE(melody.Success()) << melody.ErrorPosition() << ": " << melody.Error();
        ASSERT_TRUE(bass.Success()) << bass.ErrorPosition() << ": " << bass.Error();
        // A shorter voice would fall silent before the loop comes round.
        EXPECT_NEAR(melody.Tune().Seconds(), bass.Tune().Seconds(), 1e-9);
    }
}

} // namespace
