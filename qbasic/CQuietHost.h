#pragma once

#include "qbasic/IGraphicsExternal.h"
#include "qbasic/IInputExternal.h"
#include "qbasic/IInterpreterLog.h"
#include "qbasic/ISoundExternal.h"

namespace QBasic
{

// The host of a program run without a window: where only its variables, files and screen
// matter (tests, benchmarks, fuzzing), the palette, key rate, tunes and trace lines go nowhere.
class CQuietHost final : public IGraphicsExternal,
                         public IInputExternal,
                         public ISoundExternal,
                         public IInterpreterLog
{
public:
    void SetColour(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void KeyRate(std::int32_t, std::int32_t) override {}
    void KeyStop() override {}
    void PlaySound(const Music::CTune&) override {}
    void PlayMusic(const Music::CTune&, const Music::CTune&) override {}
    void StopMusic() override {}
    void TraceLog(const std::string&) override {}
};

} // namespace QBasic
