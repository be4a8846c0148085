#pragma once

#include "engine/Kestrel/IController.h"
#include "game/Game/CGameInfo.h"
#include "game/Game/CInstructionsController.h"
#include "game/Game/CKeyFeed.h"
#include "game/Game/CMenuController.h"
#include "game/Game/EGameState.h"
#include "game/Game/IKeyConsumer.h"
#include "game/Game/IUIEvents.h"
#include "game/Render/CDisplay.h"
#include "game/Windows/CFileSystem.h"
#include "qbasic/IInputExternal.h"
#include "qbasic/IInterpreterLog.h"
#include "qbasic/ISoundExternal.h"
#include "qbasic/Program/CProgram.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace QBasic::Interpreter
{
class CInterpreter;
}

namespace Game
{

// The game around the program RPG.BAS: the title menu, the instructions and the
// program's screen, which program runs and which keys reach it.
class CController : public Kestrel::IController,
                    public IUIEvents,
                    public QBasic::IInterpreterLog,
                    public QBasic::IInputExternal,
                    public QBasic::ISoundExternal,
                    private IKeyConsumer
{
public:
    // aStartMuted: no sound in this run until the player turns it on.
    explicit CController(bool aStartMuted);
    ~CController() override;

    // IController
    Kestrel::CControllerOptions GetOptions() override;
    void Initialise(Kestrel::IKestrel& aKestrel) override;
    void OnFrame() override;
    void OnKeyDown(Kestrel::EKey aKey) override;
    void OnKeyUp(Kestrel::EKey aKey) override;

    // IInputExternal
    void KeyRate(std::int32_t aPeriod, std::int32_t aFirstDelay) override;
    void KeyStop() override;

    // ISoundExternal
    void PlaySound(const Music::CTune& aTune) override;
    void PlayMusic(const Music::CTune& aMelody, const Music::CTune& aBass) override;
    void StopMusic() override;

    // IUIEvents
    void NewGame() override;
    void LoadGame(std::int32_t aSlot) override;
    void Resume() override;
    void Instructions() override;
    void MainMenu() override;

    // IInterpreterLog
    void TraceLog(const std::string& aLog) override;

    // The program key of an engine key, if the program can read it.
    static std::optional<QBasic::EKey> KeyToQBKey(Kestrel::EKey aKey);

private:
    // IKeyConsumer
    bool IsWaitingForKey() const override;
    void DeliverKey(QBasic::EKey aKey) override;

    void GameKeyPress(Kestrel::EKey aKey);
    void ChangeState(EGameState aGameState);
    void StartGame(const std::string& aCommandLine);
    // Runs the program for one budget, then acts on how it stopped.
    void Step();
    void LoadGameInfo();
    void LoadProgram();
    // The title music from "tunes.txt"; none, with a log line, when it does not parse.
    void LoadTitleMusic();
    // The title music on the menu pages, the program's own music in the game.
    void UpdateMusic();
    // M: sound off or on, remembered for the next run.
    void ToggleSound();

    bool mStartMuted = false;
    Kestrel::IKestrel* mKestrel = nullptr;
    std::optional<CGameInfo> mGameInfo;                     // from GameInfo.json
    EGameState mGameState = EGameState::Menu;
    std::unique_ptr<CMenuController> mMenu;
    std::unique_ptr<CInstructionsController> mInstructions;
    std::unique_ptr<Render::CDisplay> mDisplay;             // also every interpreter's screen
    std::unique_ptr<Windows::CFileSystem> mFileSystem;      // every interpreter's file opener
    QBasic::Program::CProgramPtr mProgram;                  // RPG.BAS, parsed once
    // Declared after the display and the file system it refers to, so it goes first.
    std::unique_ptr<QBasic::Interpreter::CInterpreter> mInterpreter; // the running game
    std::unique_ptr<CKeyFeed> mKeyFeed;                     // paces the keys of the game state
    using SMusic = std::pair<Music::CTune, Music::CTune>;   // melody and bass
    std::optional<SMusic> mTitleMusic;
    std::optional<SMusic> mProgramMusic;                    // what the running program plays
};

} // namespace Game
