// Random keys for the real game program: no sequence of the keys a player can press may
// stop it with a run-time error or end it (even the ending waits on its last screen
// until the player leaves for the title menu).
//
// Each seed plays three sessions over one save directory. The first replays the recorded
// playthrough up to a point the seed picks (so that every area, the shops, the later
// fights and the king are reached) and goes on with random keys; the random keys save into the slots
// through the warden's menu. The next two start from those slots or from "-newgame"; the
// seed may first damage a slot, cut it short or delete it. A failure names its seed, its
// session and the keys that led to it.
#include "tests/game-program/CGameSession.h"
#include "tests/game-program/CRandomKeys.h"
#include "tests/game-program/GameProgramFiles.h"

#include "qbasic/Interpreter/CEvaluator.h"
#include "tools/qbrun/CProgramFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace GameTests
{

namespace
{

using EState = CGameSession::EState;
using QBasic::EKey;

constexpr std::size_t KeysPerSession = 1200;
constexpr std::uint32_t PlaythroughSeed = 7;
constexpr std::uint32_t SeedCount = 24;

// The slots of st(), the warden's saved state.
constexpr std::size_t StateHp = 6, StateMaxHp = 7, StateMp = 8, StateMaxMp = 9, StateLevel = 4,
                      StateGold = 12, StateHerbs = 15, StateItemKinds = 3;

std::string KeyName(EKey aKey)
{
    switch (aKey)
    {
    case EKey::Left: return "Left";
    case EKey::Right: return "Right";
    case EKey::Up: return "Up";
    case EKey::Down: return "Down";
    case EKey::Enter: return "Enter";
    case EKey::Delete: return "Delete";
    case EKey::Escape: return "Escape";
    }
    return "?";
}

std::string ReadFile(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// What a warden at the walking wait can never be; empty when all is well.
std::string BrokenWarden(const CGameSession& aGame)
{
    const auto state = [&](std::size_t aSlot) { return aGame.Number("st", aSlot); };
    if (state(StateHp) < 1 || state(StateHp) > state(StateMaxHp))
        return "hit points " + std::to_string(state(StateHp)) + " of " + std::to_string(state(StateMaxHp));
    if (state(StateMp) < 0 || state(StateMp) > state(StateMaxMp))
        return "magic points " + std::to_string(state(StateMp)) + " of " + std::to_string(state(StateMaxMp));
    if (state(StateLevel) < 1 || state(StateLevel) > 40)
        return "level " + std::to_string(state(StateLevel));
    if (state(StateGold) < 0 || state(StateGold) > 9999)
        return "gold " + std::to_string(state(StateGold));
    for (std::size_t item = 0; item < StateItemKinds; ++item)
        if (state(StateHerbs + item) < 0 || state(StateHerbs + item) > 9)
            return "item " + std::to_string(item) + " count " + std::to_string(state(StateHerbs + item));
    return {};
}

class GameSoakTest : public testing::TestWithParam<std::uint32_t>
{
protected:
    static void SetUpTestSuite()
    {
        sProgram = ParseGameProgram(BRINDLEMOOR_DATA_DIR);
        ASSERT_NE(sProgram, nullptr);
        sPlaythrough = ReadKeyScript(BRINDLEMOOR_PLAYTHROUGH_KEYS);
        ASSERT_FALSE(sPlaythrough.empty());
    }

    void SetUp() override
    {
        mSaves = std::filesystem::path(BRINDLEMOOR_SOAK_DIR) / ("seed" + std::to_string(Seed()));
        std::filesystem::remove_all(mSaves);
        std::filesystem::create_directories(mSaves);
        mChoices.seed(Seed());
    }

    std::uint32_t Below(std::uint32_t aCount) { return static_cast<std::uint32_t>(mChoices() % aCount); }

    // Plays one session; false (after reporting) when the game failed or ended wrongly.
    bool Play(int aSession, const std::string& aCommandLine, std::size_t aReplayed)
    {
        // The game opens only names it made itself: a refused one would end it with a
        // run-time error, reported below, so the log lines need no reader.
        std::ostringstream refusals;
        QBRun::CProgramFiles files(BRINDLEMOOR_DATA_DIR, mSaves, refusals);
        CGameSession game(sProgram, files, aCommandLine);
        CRandomKeys randomKeys(Seed() * 31 + static_cast<std::uint32_t>(aSession));
        mKeys.clear();
        EState state = game.Start();
        while (state == EState::WaitingForKey && mKeys.size() < aReplayed + KeysPerSession)
        {
            const std::string wait = game.Text("gWait$");
            const std::string broken = wait == "walk" ? BrokenWarden(game) : "";
            if (!broken.empty())
                return Report(aSession, aCommandLine, "the warden has " + broken);
            mKeys.push_back(mKeys.size() < aReplayed ? sPlaythrough[mKeys.size()] : randomKeys.Next(wait));
            state = game.Press(mKeys.back());
        }
        if (state == EState::Failed)
            return Report(aSession, aCommandLine, game.Failure());
        if (state == EState::Ended)
            return Report(aSession, aCommandLine, "the program ended");
        return true;
    }

    bool Report(int aSession, const std::string& aCommandLine, const std::string& aWhat)
    {
        std::string recent;
        for (std::size_t i = mKeys.size() > 16 ? mKeys.size() - 16 : 0; i < mKeys.size(); ++i)
            recent += (recent.empty() ? "" : ",") + KeyName(mKeys[i]);
        ADD_FAILURE() << "Seed " << Seed() << ", session " << aSession << " (command line \"" << aCommandLine
                      << "\"), after key " << mKeys.size() << ": " << aWhat << "\nThe last keys: " << recent;
        return false;
    }

    std::vector<int> SavedSlots() const
    {
        std::vector<int> slots;
        for (int slot = 0; slot < 4; ++slot)
            if (std::filesystem::exists(SaveFile(slot)))
                slots.push_back(slot);
        return slots;
    }

    std::filesystem::path SaveFile(int aSlot) const { return mSaves / ("save" + std::to_string(aSlot) + ".sav"); }

    // Half the time leaves a slot as it is (saved, or missing); else changes one of its
    // bytes, cuts it short or deletes it.
    void Tamper(int aSlot)
    {
        const std::filesystem::path save = SaveFile(aSlot);
        const std::uint32_t how = Below(6);
        if (how < 3 || !std::filesystem::exists(save))
            return;
        if (how == 5)
        {
            std::filesystem::remove(save);
            return;
        }
        std::string bytes = ReadFile(save);
        if (bytes.empty())
            return;
        if (how == 3)
            bytes[Below(static_cast<std::uint32_t>(bytes.size()))] ^= static_cast<char>(1 + Below(255));
        else
            bytes.resize(Below(static_cast<std::uint32_t>(bytes.size())));
        std::ofstream(save, std::ios::binary | std::ios::trunc) << bytes;
    }

    static std::uint32_t Seed() { return GetParam(); }

    static inline QBasic::Program::CProgramPtr sProgram;
    static inline std::vector<EKey> sPlaythrough;
    std::filesystem::path mSaves;
    std::mt19937 mChoices;
    std::vector<EKey> mKeys;
};

TEST_P(GameSoakTest, RandomKeysNeverFailTheGame)
{
    // The recorded keys replay the playthrough only with the seed they were recorded with.
    // Even seeds branch in the last stretch, in the king's hall or his fight, where a
    // careless warden falls and the game offers to continue or start again.
    const auto length = static_cast<std::uint32_t>(sPlaythrough.size());
    const std::uint32_t branch = Seed() % 2 == 0 ? length - 1 - Below(length / 20) : Below(length);
    QBasic::Interpreter::CEvaluator::SeedRandom(PlaythroughSeed);
    if (!Play(1, "-newgame", branch))
        return;
    // Session 2 loads a slot that holds a save (one the random keys wrote), session 3 any
    // slot or a new game; either may find the slot damaged first.
    for (int session = 2; session <= 3; ++session)
    {
        const std::vector<int> saved = SavedSlots();
        int slot = -1;
        if (session == 2 && !saved.empty())
            slot = saved[Below(static_cast<std::uint32_t>(saved.size()))];
        else if (session == 3)
            slot = static_cast<int>(Below(5)) - 1;
        if (slot >= 0)
            Tamper(slot);
        QBasic::Interpreter::CEvaluator::SeedRandom(Seed() * 31 + static_cast<std::uint32_t>(session));
        if (!Play(session, slot >= 0 ? std::to_string(slot) : "-newgame", 0))
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameSoakTest,
                         testing::Range<std::uint32_t>(1, SeedCount + 1));

} // namespace

} // namespace GameTests
