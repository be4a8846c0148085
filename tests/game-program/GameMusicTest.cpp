// The music the game program asks for as the recorded playthrough goes, from a new game
// to the ending: whenever the warden walks, the piece of the place; at every fight's menu
// the battle music, or the Barrow King's in his fight; the victory fanfare at the end.
#include "tests/game-program/CGameSession.h"
#include "tests/game-program/GameProgramFiles.h"

#include "game/Game/CTuneBook.h"
#include "game/Game/SplitLines.h"
#include "music/CTuneParser.h"
#include "qbasic/Interpreter/CEvaluator.h"
#include "tools/qbrun/CProgramFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace GameTests
{

namespace
{

using EState = CGameSession::EState;

// The seed the playthrough was recorded with; where st() keeps the area, and the king's number.
constexpr std::uint32_t PlaythroughSeed = 7;
constexpr std::size_t StateArea = 0, KingFoe = 6;

using SMusic = std::pair<Music::CTune, Music::CTune>;

// The game's music of tunes.txt by name.
std::map<std::string, SMusic> ReadMusic()
{
    std::ifstream file(std::filesystem::path(BRINDLEMOOR_DATA_DIR) / "tunes.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const Game::CTuneBook book(Game::SplitLines(text));
    std::map<std::string, SMusic> music;
    for (const char* name : {"village", "moor", "barrow", "battle", "king", "victory", "defeat"})
    {
        const Game::CTuneBook::SEntry* entry = book.Find(name);
        if (entry != nullptr)
        {
            music[name] = {Music::CTuneParser(entry->mMelody).Tune(),
                           Music::CTuneParser(entry->mBass).Tune()};
        }
    }
    return music;
}

std::string AreaMusic(std::int32_t aArea)
{
    switch (aArea)
    {
    case 2: return "moor";
    case 3:
    case 4: return "barrow";
    default: return "village";
    }
}

// The name of the music playing: "none", or "unknown" for a piece not among aMusic.
std::string Playing(const CGameSession& aGame, const std::map<std::string, SMusic>& aMusic)
{
    if (!aGame.Music())
        return "none";
    for (const auto& [name, music] : aMusic)
        if (music == *aGame.Music())
            return name;
    return "unknown";
}

TEST(GameMusicTest, EachPlaceAndFightHasItsMusic)
{
    const std::map<std::string, SMusic> music = ReadMusic();
    ASSERT_EQ(music.size(), 7u) << "tunes.txt lacks some of the game's music";
    const QBasic::Program::CProgramPtr program = ParseGameProgram(BRINDLEMOOR_DATA_DIR);
    ASSERT_NE(program, nullptr);
    const std::vector<QBasic::EKey> keys = ReadKeyScript(BRINDLEMOOR_PLAYTHROUGH_KEYS);
    const std::filesystem::path saves = BRINDLEMOOR_MUSIC_SAVE_DIR;
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    std::ostringstream refusals;
    QBRun::CProgramFiles files(BRINDLEMOOR_DATA_DIR, saves, refusals);
    QBasic::Interpreter::CEvaluator::SeedRandom(PlaythroughSeed);
    CGameSession game(program, files, "-newgame");

    EState state = game.Start();
    std::set<std::string> placesHeard;
    std::size_t fights = 0;
    for (std::size_t i = 0; i < keys.size() && state == EState::WaitingForKey; ++i)
    {
        const std::string wait = game.Text("gWait$");
        if (wait == "walk")
        {
            const std::int32_t area = game.Number("st", StateArea);
            placesHeard.insert(AreaMusic(area));
            ASSERT_EQ(Playing(game, music), AreaMusic(area))
                << "walking in area " << area << ", before key " << i;
        }
        else if (wait == "menu:Attack")
        {
            ++fights;
            const bool king = game.Number("gFoeMax") >= game.Number("foeHp", KingFoe);
            ASSERT_EQ(Playing(game, music), king ? "king" : "battle")
                << "at a fight's menu, before key " << i;
        }
        state = game.Press(keys[i]);
    }
    ASSERT_EQ(state, EState::WaitingForKey) << game.Failure();
    ASSERT_EQ(game.Text("gWait$"), "end") << "the playthrough comes to the last screen";
    EXPECT_EQ(Playing(game, music), "victory");
    // The playthrough walks in the village, on the moor and in the barrow, and fights there.
    EXPECT_EQ(placesHeard, (std::set<std::string>{"village", "moor", "barrow"}));
    EXPECT_GT(fights, 3u);
}

} // namespace

} // namespace GameTests
