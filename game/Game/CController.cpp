/*
 * Runs the game shell. It routes the engine's frame and key calls to the menu, the instructions
 * screen or the running QBasic program, according to mGameState. Initialise loads the game info,
 * RPG.BAS and the title music and builds the menu, the display and the key feed; the menu then
 * calls back NewGame, LoadGame, Resume and the state changes. StartGame builds an interpreter for
 * the parsed program and steps it one budget at a time, from OnFrame and after each delivered key.
 * UpdateMusic plays the program's music in the Game state and the title music otherwise, and it
 * runs again after every state or music change.
 */
#include "game/Game/CController.h"

#include "engine/Kestrel/IAudioModule.h"
#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/IKestrel.h"
#include "engine/Kestrel/ISettings.h"
#include "game/Game/CTuneBook.h"
#include "game/Game/ReadDataFile.h"
#include "game/Game/SplitLines.h"
#include "music/CTuneParser.h"
#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Parser/CParser.h"
#include "util/Contracts.h"

#include <vector>

namespace Game
{

namespace
{

// These are the 320 x 192 screen at PixelScale 3: 320 * 3 = 960 and 192 * 3 = 576.
constexpr std::int32_t DisplayXSize = 960;
constexpr std::int32_t DisplayYSize = 576;
// The program's 320 x 192 screen, three times over: other window sizes show it at
// other whole factors.
constexpr std::int32_t PixelScale = 3;
constexpr const char* LocalDirectoryName = "Brindlemoor";
constexpr const char* NewGameCommandLine = "-newgame";
// The setting that remembers sound turned off ("1") or on ("0").
constexpr const char* MutedSetting = "sound.muted";

} // namespace

// aStartMuted mutes only this run and is never written to the setting; only ToggleSound changes
// the setting.
CController::CController(bool aStartMuted) : mStartMuted(aStartMuted) {}

CController::~CController() = default;

Kestrel::CControllerOptions CController::GetOptions()
{
    return Kestrel::CControllerOptions(DisplayXSize, DisplayYSize, LocalDirectoryName, PixelScale);
}

void CController::Initialise(Kestrel::IKestrel& aKestrel)
{
    // The pointer is set first because LoadGameInfo reads through it, and mGameInfo must exist
    // before the menu and instructions take a reference to it.
    mKestrel = &aKestrel;
    LoadGameInfo();
    mGameState = EGameState::Menu;
    mMenu = std::make_unique<CMenuController>(aKestrel, *this, *mGameInfo);
    mMenu->Initialise();
    mInstructions = std::make_unique<CInstructionsController>(aKestrel, *this, *mGameInfo);
    mDisplay = std::make_unique<Render::CDisplay>(aKestrel);
    mDisplay->Initialise();
    // A failed load leaves mProgram empty; the menu still comes up, and StartGame later refuses to
    // start.
    LoadProgram();
    mMenu->Reset(false);
    Kestrel::ICoreModule& core = aKestrel.Core();
    // Sound is muted when the flag was given or the setting reads "1"; any other stored value
    // leaves sound on.
    aKestrel.Audio().SetMuted(mStartMuted || core.Settings().Get(MutedSetting) == "1");
    LoadTitleMusic();
    // The state is Menu here, so this starts the title music when it loaded.
    UpdateMusic();
    // The timers call into mKeyFeed, which exists only from the last line on, so they must not
    // fire before Initialise returns.
    Kestrel::ITimer& keyMinTimer = core.CreateTimer([this] { mKeyFeed->KeyMinTimer(); });
    Kestrel::ITimer& keyRepeatTimer = core.CreateTimer([this] { mKeyFeed->KeyRepeatTimer(); });
    IKeyConsumer& program = *this;
    mKeyFeed = std::make_unique<CKeyFeed>(program, keyMinTimer, keyRepeatTimer);
}

void CController::OnFrame()
{
    switch (mGameState)
    {
    case EGameState::Menu:
        mMenu->Render();
        return;
    case EGameState::Game:
        // A program that spent its budget goes on, one budget a frame, while
        // the game is shown: key presses and window events are handled between frames.
        // From the menu it waits, and Resume lets it go on.
        if (mInterpreter && mInterpreter->IsRunning())
        {
            Step();
        }
        mDisplay->Render();
        return;
    case EGameState::Instructions:
        mInstructions->Render();
        return;
    }
    // Reached only for a value outside the three members.
    Util::Require(false, "the game is in one of its three states");
}

void CController::OnKeyDown(Kestrel::EKey aKey)
{
    // M is handled before the state switch, so in every state it toggles sound and never reaches
    // the menu, the instructions or the program.
    if (aKey == Kestrel::EKey::M)
    {
        ToggleSound();
        return;
    }
    switch (mGameState)
    {
    case EGameState::Menu:
        mMenu->OnKeyDown(aKey);
        return;
    case EGameState::Game:
        GameKeyPress(aKey);
        return;
    case EGameState::Instructions:
        mInstructions->OnKeyDown(aKey);
        return;
    }
    Util::Require(false, "the game is in one of its three states");
}

void CController::OnKeyUp(Kestrel::EKey aKey)
{
    // Keys with no mapping reach the feed as an empty optional.
    mKeyFeed->KeyUp(KeyToQBKey(aKey));
}

void CController::KeyRate(std::int32_t aPeriod, std::int32_t aFirstDelay)
{
    mKeyFeed->KeyRate(aPeriod, aFirstDelay);
}

void CController::KeyStop()
{
    mKeyFeed->KeyStop();
}

void CController::PlaySound(const Music::CTune& aTune)
{
    mKestrel->Audio().PlaySound(aTune);
}

void CController::PlayMusic(const Music::CTune& aMelody, const Music::CTune& aBass)
{
    // This replaces any music the program set before; it is heard only while the state is Game.
    mProgramMusic.emplace(aMelody, aBass);
    UpdateMusic();
}

void CController::StopMusic()
{
    mProgramMusic.reset();
    UpdateMusic();
}

void CController::NewGame()
{
    StartGame(NewGameCommandLine);
}

void CController::LoadGame(std::int32_t aSlot)
{
    // The slot number becomes the program's command line: slot 2 gives "2".
    StartGame(std::to_string(aSlot));
}

void CController::Resume()
{
    // Only the state changes; a program that is still running goes on from the next OnFrame.
    ChangeState(EGameState::Game);
}

void CController::Instructions()
{
    ChangeState(EGameState::Instructions);
}

void CController::MainMenu()
{
    ChangeState(EGameState::Menu);
}

void CController::TraceLog(const std::string& aLog)
{
    mKestrel->Core().Log(aLog);
}

std::optional<QBasic::EKey> CController::KeyToQBKey(Kestrel::EKey aKey)
{
    switch (aKey)
    {
    case Kestrel::EKey::Left:
        return QBasic::EKey::Left;
    case Kestrel::EKey::Right:
        return QBasic::EKey::Right;
    case Kestrel::EKey::Up:
        return QBasic::EKey::Up;
    case Kestrel::EKey::Down:
        return QBasic::EKey::Down;
    case Kestrel::EKey::Enter:
        return QBasic::EKey::Enter;
    case Kestrel::EKey::Delete:
        return QBasic::EKey::Delete;
    case Kestrel::EKey::Escape:
        return QBasic::EKey::Escape;
    default:
        return std::nullopt;
    }
}

bool CController::IsWaitingForKey() const
{
    return mInterpreter && mInterpreter->IsWaitingForKey();
}

void CController::DeliverKey(QBasic::EKey aKey)
{
    mInterpreter->SetKey(aKey);
    // Stepping at once lets the program react to the key without waiting for the next frame.
    Step();
}

void CController::GameKeyPress(Kestrel::EKey aKey)
{
    if (aKey == Kestrel::EKey::Escape)
    {
        // Escape always leaves the game for the menu from here and never reaches the program; the
        // interpreter is kept, so Resume can return to it.
        mMenu->Reset(true);
        ChangeState(EGameState::Menu);
        return;
    }
    if (!IsWaitingForKey())
    {
        // Keys pressed while the program is not waiting for one are dropped, not queued.
        return;
    }
    if (const auto key = KeyToQBKey(aKey))
    {
        mKeyFeed->KeyDown(*key);
    }
}

void CController::ChangeState(EGameState aGameState)
{
    mGameState = aGameState;
    UpdateMusic();
    mKestrel->Core().Redraw();
}

void CController::StartGame(const std::string& aCommandLine)
{
    if (!mProgram)
    {
        mKestrel->Core().Log("There is no game to start: RPG.BAS did not load.");
        return;
    }
    // The state is set before UpdateMusic, so it picks the just-cleared program music and stops
    // the title music.
    mGameState = EGameState::Game;
    // The old game goes before the new one starts: only one program owns the screen.
    mInterpreter.reset();
    mProgramMusic.reset();
    UpdateMusic();
    mInterpreter = std::make_unique<QBasic::Interpreter::CInterpreter>(*mFileSystem, *mDisplay, *this, *this,
                                                                       mProgram, *this, aCommandLine);
    const std::int32_t xSize = mInterpreter->ScreenXSize();
    const std::int32_t ySize = mInterpreter->ScreenYSize();
    // The display is given the interpreter's buffer as a span of xSize * ySize values, for example
    // 320 * 192 = 61440.
    mDisplay->SetScreen({mInterpreter->ScreenData(), static_cast<std::size_t>(xSize) * static_cast<std::size_t>(ySize)},
                        xSize, ySize);
    // The first budget runs at once instead of waiting for the next frame.
    Step();
}

void CController::Step()
{
    mInterpreter->Step(QBasic::Interpreter::CInterpreter::HostStepBudget);
    Kestrel::ICoreModule& core = mKestrel->Core();
    // Also the next frame of a program that is still running.
    core.Redraw();
    if (mInterpreter->Error())
    {
        core.Log("Run-time error on line " + std::to_string(mInterpreter->ErrorLine() + 1) + " char " +
                 std::to_string(mInterpreter->ErrorPos()) + ": " + mInterpreter->ErrorMessage());
    }
    else if (!mInterpreter->IsWaitingForKey() && !mInterpreter->IsRunning())
    {
        // A program that neither runs nor waits for a key has ended, and its end ends the
        // application.
        core.Quit();
    }
}

void CController::LoadGameInfo()
{
    mGameInfo = CGameInfo::FromJson(ReadDataFile(mKestrel->Core(), "GameInfo.json"));
}

void CController::LoadTitleMusic()
{
    const CTuneBook book(SplitLines(ReadDataFile(mKestrel->Core(), "tunes.txt")));
    const CTuneBook::SEntry* title = book.Find("title");
    // A missing entry leaves mTitleMusic empty, so the menu and instructions play nothing.
    if (title == nullptr)
    {
        mKestrel->Core().Log("tunes.txt has no title music");
        return;
    }
    const Music::CTuneParser melody(title->mMelody);
    const Music::CTuneParser bass(title->mBass);
    if (!melody.Success() || !bass.Success())
    {
        // When both tunes fail, the melody's error is the one reported.
        const Music::CTuneParser& failed = melody.Success() ? bass : melody;
        mKestrel->Core().Log("The title music of tunes.txt does not play: character " +
                             std::to_string(failed.ErrorPosition()) + ": " + failed.Error());
        return;
    }
    mTitleMusic.emplace(melody.Tune(), bass.Tune());
}

void CController::UpdateMusic()
{
    // Menu and Instructions both use the title music.
    const std::optional<SMusic>& music = mGameState == EGameState::Game ? mProgramMusic : mTitleMusic;
    Kestrel::IAudioModule& audio = mKestrel->Audio();
    if (music)
    {
        audio.PlayMusic(music->first, music->second);
    }
    else
    {
        audio.StopMusic();
    }
}

void CController::ToggleSound()
{
    Kestrel::IAudioModule& audio = mKestrel->Audio();
    audio.SetMuted(!audio.Muted());
    // The stored value follows the state after the toggle: "1" when sound is now muted.
    mKestrel->Core().Settings().Set(MutedSetting, audio.Muted() ? "1" : "0");
}

void CController::LoadProgram()
{
    Kestrel::ICoreModule& core = mKestrel->Core();
    auto stream = core.OpenDataFile("RPG.BAS");
    QBasic::CCP437Encoder encoder;
    QBasic::Parser::CParser parser(*stream, encoder);
    std::string failure;
    try
    {
        parser.Parse();
        if (parser.Success())
        {
            mProgram = parser.GetProgram();
        }
        else
        {
            failure = parser.DescribeError();
        }
    }
    catch (const std::exception& aFailure)
    {
        // Malformed text or a literal that cannot be converted is thrown from inside
        // the parser with its position; the menu works on without a game all the same.
        failure = aFailure.what();
    }
    // The stream is closed after a success, a parse failure or a caught exception alike.
    core.CloseFile(std::move(stream));
    if (mProgram)
    {
        // The program's file system exists only when a program loaded; StartGame returns early
        // without mProgram, so it never uses an empty one.
        mFileSystem = std::make_unique<Windows::CFileSystem>(*mKestrel);
    }
    else
    {
        core.Log("Failed to load RPG.BAS. " + failure);
    }
}

} // namespace Game
