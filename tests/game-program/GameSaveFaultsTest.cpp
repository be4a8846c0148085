// The game's save slots against what a disk can do to them: a slot longer than a save, a
// directory, a named pipe, a link to nothing, a read-only file or folder, a full disk, and
// a run killed while it saves. Whatever happens to one slot, the game goes on where it was,
// says on screen when a save could not be written, and every earlier save still loads.
//
// Each run of the game under a fault is a child process, so that a file size limit (the
// full disk) or an unprivileged user (read-only files bind no root) holds for it alone.
#include "tests/game-program/CGameSession.h"
#include "tests/game-program/GameProgramFiles.h"

#include "qbasic/Interpreter/CEvaluator.h"
#include "tools/qbrun/CProgramFiles.h"
#include "tools/qbrun/CRunOptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace GameTests
{

namespace
{

using EState = CGameSession::EState;
using SState = std::vector<std::int32_t>;
using Path = std::filesystem::path;

constexpr std::uint32_t Seed = 7;
constexpr std::size_t StateWords = 32;
// From a new game to a spot on open ground, facing more of it.
constexpr const char* ToTheWalk = "Enter*4,Left,Up,Enter*5,Right*3";
// The user a run drops to when the test runs as root, for whom no permission binds.
constexpr uid_t Unprivileged = 65534;

Path SlotFile(const Path& aFolder, int aSlot)
{
    return aFolder / ("save" + std::to_string(aSlot) + ".sav");
}

// One start of the game over a save folder, driven by key lists; the first thing that
// goes wrong is kept in Failure() and stops the run's further steps.
class CRun
{
public:
    CRun(const QBasic::Program::CProgramPtr& aProgram, const Path& aFolder, const std::string& aCommandLine)
        : mFiles(BRINDLEMOOR_DATA_DIR, aFolder, mLog), mGame(aProgram, mFiles, aCommandLine)
    {
        QBasic::Interpreter::CEvaluator::SeedRandom(Seed);
        Expect(mGame.Start(), "starting with \"" + aCommandLine + "\"");
    }

    void Press(const std::string& aKeys)
    {
        for (const QBasic::EKey key : QBRun::CRunOptions::ParseKeys(aKeys))
        {
            if (!mFailure.empty())
                return;
            Expect(mGame.Press(key), "after the keys " + aKeys);
        }
    }

    // Saves through the warden's menu, over a slot that seems to hold a game too; true
    // when the game said the journey is saved, false when it said it could not be.
    bool SaveIn(int aSlot)
    {
        // Menus open where they were left: up to the top first.
        Press("Enter,Up*6,Down*3,Enter,Up*3" + std::string(aSlot > 0 ? ",Down*" + std::to_string(aSlot) : "") +
              ",Enter");
        if (Wait() == "menu:Keep it")
            Press("Down,Enter");
        const std::string told = mFailure.empty() ? mGame.Text("wl$", 0) : "";
        // Players count the slots from 1.
        const std::string shown = std::to_string(aSlot + 1);
        const bool saved = told.starts_with("Your journey is saved in slot " + shown);
        if (!saved && !told.starts_with("Slot " + shown + " could not be written"))
            Fail("saving in slot " + std::to_string(aSlot) + " said \"" + told + "\"");
        Press("Enter,Delete");
        if (mFailure.empty() && Wait() != "walk")
            Fail("after saving in slot " + std::to_string(aSlot) + " the game waits for " + Wait());
        return saved;
    }

    std::string Wait() const { return mGame.Text("gWait$"); }
    bool Loaded(int aSlot) const { return mGame.Number("gLastSlot") == aSlot; }
    SState State() const
    {
        SState state;
        for (std::size_t word = 0; word < StateWords; ++word)
            state.push_back(mGame.Number("st", word));
        return state;
    }
    const std::string& Failure() const { return mFailure; }

private:
    void Expect(EState aState, const std::string& aWhen)
    {
        if (aState == EState::Failed)
            Fail(mGame.Failure() + " (" + aWhen + ")");
        else if (aState == EState::Ended)
            Fail("the game ended " + aWhen);
    }
    void Fail(const std::string& aWhat)
    {
        if (mFailure.empty())
            mFailure = aWhat;
    }

    std::ostringstream mLog;
    QBRun::CProgramFiles mFiles;
    CGameSession mGame;
    std::string mFailure;
};

// Runs aBody in a child process and returns what it reports (empty when all is well).
// With aWhileRunning, aBody writes one byte to aReady once it has come far enough, and
// aWhileRunning is then given the child (to kill it); what the child reports is then of
// no interest.
std::string InChild(const std::function<std::string(int aReady)>& aBody,
                    const std::function<void(pid_t)>& aWhileRunning = {})
{
    int report[2];
    if (::pipe(report) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(report[0]);
        const std::string failure = aBody(report[1]);
        if (!failure.empty())
            [[maybe_unused]] const ssize_t written = ::write(report[1], failure.data(), failure.size());
        ::_exit(0);
    }
    ::close(report[1]);
    if (char ready; aWhileRunning && ::read(report[0], &ready, 1) == 1)
        aWhileRunning(child);
    std::string text;
    char buffer[256];
    for (ssize_t count; (count = ::read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (aWhileRunning)
        return {};
    if (!WIFEXITED(status))
        return "the run stopped with status " + std::to_string(status) + ": " + text;
    return text;
}

class GameSaveFaultsTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sProgram = ParseGameProgram(BRINDLEMOOR_DATA_DIR);
        ASSERT_NE(sProgram, nullptr);
    }

    void SetUp() override
    {
        mFolder = Path(BRINDLEMOOR_FAULTS_DIR) / testing::UnitTest::GetInstance()->current_test_info()->name();
        MakeWritable(mFolder);
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
    }

    void TearDown() override
    {
        MakeWritable(mFolder);
        std::filesystem::remove_all(mFolder);
    }

    // Saves a new game in every slot, a step apart, and keeps each saved state.
    void SaveEverySlot()
    {
        CRun run(sProgram, mFolder, "-newgame");
        run.Press(ToTheWalk);
        for (int slot = 0; slot < 4; ++slot)
        {
            EXPECT_TRUE(run.SaveIn(slot));
            mSaved[static_cast<std::size_t>(slot)] = run.State();
            run.Press("Left,Right");
        }
        ASSERT_EQ(run.Failure(), "");
    }

    // What is wrong with loading aSlot: its state is not aExpected and the game does not
    // go on from there (or, with none expected, the game does not say so and begin anew).
    std::string LoadFails(int aSlot, const std::optional<SState>& aExpected) const
    {
        CRun run(sProgram, mFolder, std::to_string(aSlot));
        const std::string slot = "slot " + std::to_string(aSlot);
        if (!run.Failure().empty())
            return "loading " + slot + ": " + run.Failure();
        if (aExpected && (!run.Loaded(aSlot) || run.State() != *aExpected))
            return slot + " does not load as it was saved";
        if (!aExpected)
        {
            // The game says the slot holds no save and begins anew.
            return run.Loaded(aSlot) || run.Wait() != "text" ? slot + " loads although no whole save is there" : "";
        }
        run.Press("Enter");
        if (!run.Failure().empty() || run.Wait() != "walk")
            return "after loading " + slot + " the game does not go on: " + run.Failure();
        return {};
    }

    static void MakeWritable(const Path& aFolder)
    {
        std::error_code ignored;
        std::filesystem::permissions(aFolder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
    }

    static void DropToUnprivilegedUser(const Path& aFolder)
    {
        if (::geteuid() != 0)
            return;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(aFolder))
            [[maybe_unused]] const int changed = ::lchown(entry.path().c_str(), Unprivileged, Unprivileged);
        [[maybe_unused]] const int changed = ::chown(aFolder.c_str(), Unprivileged, Unprivileged);
        if (::setgid(Unprivileged) != 0 || ::setuid(Unprivileged) != 0)
            ::_exit(3);
    }

    static inline QBasic::Program::CProgramPtr sProgram;
    Path mFolder;
    std::array<SState, 4> mSaved;
};

struct SFault
{
    const char* mName;
    int mSlot;
    std::function<void(const Path& aSlotFile)> mMake;
    // The run that meets the fault is an ordinary user's.
    bool mUnprivileged = false;
    // The largest file the run may write: a full disk.
    std::optional<rlim_t> mFileSizeLimit = std::nullopt;
    // Saving there works, and the slot then loads as saved.
    bool mSaved = false;
    // The earlier save is still there (else the slot is no save at all).
    bool mEarlierSaveKept = false;
};

TEST_F(GameSaveFaultsTest, AFaultySlotNeverStopsTheGameNorCostsAnotherSlot)
{
    const std::vector<SFault> faults = {
        {"longer than a save", 2,
         [](const Path& aFile) { std::ofstream(aFile, std::ios::binary) << std::string(40000, '\x7f'); },
         false, std::nullopt, true},
        {"a directory", 1, [](const Path& aFile) { std::filesystem::remove(aFile), std::filesystem::create_directory(aFile); }},
        {"a named pipe", 3, [](const Path& aFile) { std::filesystem::remove(aFile), ::mkfifo(aFile.c_str(), 0600); }},
        {"a link to nothing", 0,
         [](const Path& aFile) { std::filesystem::remove(aFile), std::filesystem::create_symlink("gone/save.sav", aFile); }},
        {"read-only", 1, [](const Path& aFile) { ::chmod(aFile.c_str(), 0444); }, true, std::nullopt, false, true},
        {"in a read-only folder", 2, [](const Path& aFile) { ::chmod(aFile.parent_path().c_str(), 0555); }, true,
         std::nullopt, false, true},
        {"on a full disk", 3, [](const Path&) {}, false, rlim_t{16}, false, true},
    };
    for (const SFault& fault : faults)
    {
        SCOPED_TRACE(std::string("a slot ") + fault.mName);
        SetUp();
        SaveEverySlot();
        fault.mMake(SlotFile(mFolder, fault.mSlot));

        const std::string failure = InChild([&](int) -> std::string {
            if (fault.mUnprivileged)
                DropToUnprivilegedUser(mFolder);
            if (fault.mFileSizeLimit)
            {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{*fault.mFileSizeLimit, *fault.mFileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            // The save list reads every slot; then the faulty slot is saved in.
            CRun run(sProgram, mFolder, "-newgame");
            run.Press(ToTheWalk);
            const bool saved = run.SaveIn(fault.mSlot);
            if (!run.Failure().empty())
                return run.Failure();
            if (saved != fault.mSaved)
                return saved ? "the save was said to be written" : "the save was said not to be written";
            for (int slot = 0; slot < 4; ++slot)
            {
                std::optional<SState> expected = mSaved[static_cast<std::size_t>(slot)];
                if (slot == fault.mSlot)
                    expected = fault.mSaved ? std::optional(run.State())
                                            : fault.mEarlierSaveKept ? expected : std::nullopt;
                if (std::string failure = LoadFails(slot, expected); !failure.empty())
                    return failure;
            }
            return {};
        });
        EXPECT_EQ(failure, "");
        EXPECT_FALSE(std::filesystem::exists(mFolder / (SlotFile(mFolder, fault.mSlot).filename().string() + ".new")))
            << "a save that failed leaves no temporary file";
        TearDown();
    }
}

TEST_F(GameSaveFaultsTest, ARunKilledWhileSavingLeavesTheOldSaveOrTheNewOne)
{
    SaveEverySlot();
    std::mt19937 delays(Seed);
    for (int kill = 0; kill < 12; ++kill)
    {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // The run saves over slot 1, again and again, the state of slot 0 (a new game
        // walked to the same spot), until it is killed.
        InChild(
            [&](int aReady) -> std::string {
                CRun run(sProgram, mFolder, "-newgame");
                run.Press(ToTheWalk);
                [[maybe_unused]] const ssize_t written = ::write(aReady, "", 1);
                while (run.Failure().empty())
                    run.SaveIn(1);
                return {};
            },
            [&](pid_t aChild) {
                std::this_thread::sleep_for(std::chrono::microseconds(delays() % 20000));
                ::kill(aChild, SIGKILL);
            });
        const std::string asBefore = LoadFails(1, mSaved[1]);
        const std::string asNew = LoadFails(1, mSaved[0]);
        EXPECT_TRUE(asBefore.empty() || asNew.empty()) << asBefore;
        for (int slot : {0, 2, 3})
            EXPECT_EQ(LoadFails(slot, mSaved[static_cast<std::size_t>(slot)]), "");
    }
}

} // namespace

} // namespace GameTests
