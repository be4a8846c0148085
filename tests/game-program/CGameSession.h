#pragma once

#include "qbasic/CQuietHost.h"
#include "qbasic/EKey.h"
#include "qbasic/IFileSystemExternal.h"
#include "qbasic/ISoundExternal.h"
#include "qbasic/Interpreter/CInterpreter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace GameTests
{

// One start of the game program without a window, driven key by key, with its shared
// variables and the music it plays open for inspection. The palette, key rate, sounds
// and trace lines go nowhere.
class CGameSession final : private QBasic::ISoundExternal
{
public:
    enum class EState
    {
        WaitingForKey,
        Ended,
        Failed,
    };

    CGameSession(QBasic::Program::CProgramPtr aProgram, QBasic::IFileSystemExternal& aFiles,
                 std::string aCommandLine);

    // Runs the program up to its first key wait.
    EState Start();
    // Hands the waiting program one key and runs it up to its next key wait.
    EState Press(QBasic::EKey aKey);

    // "Run-time error on line L char C: MESSAGE" (1-based line) once the program failed.
    std::string Failure() const;
    // Element aIndex of a shared INTEGER or LONG variable or array.
    std::int32_t Number(const std::string& aName, std::size_t aIndex = 0) const;
    // Element aIndex of a shared string variable or array.
    std::string Text(const std::string& aName, std::size_t aIndex = 0) const;
    // The melody and bass of the music playing; none before the first or after it stopped.
    const std::optional<std::pair<Music::CTune, Music::CTune>>& Music() const { return mMusic; }

private:
    void PlaySound(const Music::CTune&) override {}
    void PlayMusic(const Music::CTune& aMelody, const Music::CTune& aBass) override
    {
        mMusic.emplace(aMelody, aBass);
    }
    void StopMusic() override { mMusic.reset(); }

    EState Run();
    const QBasic::Program::CValue& Shared(const std::string& aName, std::size_t aIndex) const;

    QBasic::CQuietHost mHost;
    QBasic::Interpreter::CInterpreter mInterpreter;
    std::optional<std::pair<Music::CTune, Music::CTune>> mMusic;
};

} // namespace GameTests
