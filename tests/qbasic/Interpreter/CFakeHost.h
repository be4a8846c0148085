#pragma once

#include "qbasic/IFileSystemExternal.h"
#include "qbasic/IGraphicsExternal.h"
#include "qbasic/IInputExternal.h"
#include "qbasic/IInterpreterLog.h"
#include "qbasic/ISoundExternal.h"
#include "util/CMemoryStream.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QBasic::Interpreter
{

// Everything an interpreter asks of its host, recorded for tests: trace lines, key-rate
// commands, tunes, palette entries, and files kept in memory by name.
class CFakeHost final : public IFileSystemExternal,
                        public IGraphicsExternal,
                        public IInputExternal,
                        public ISoundExternal,
                        public IInterpreterLog
{
public:
    std::unique_ptr<Util::IByteStream> Open(const std::string& aPath) override
    {
        const auto found = mFiles.find(aPath);
        if (found == mFiles.end())
        {
            return nullptr;
        }
        return std::make_unique<Util::CMemoryStream>(found->second);
    }
    void Close(std::unique_ptr<Util::IByteStream>) override {}
    void SetColour(std::int32_t aIndex, std::int32_t aR, std::int32_t aG, std::int32_t aB) override
    {
        mColours.push_back({aIndex, aR, aG, aB});
    }
    void KeyRate(std::int32_t aPeriod, std::int32_t aFirstDelay) override
    {
        mKeyRates.emplace_back(aPeriod, aFirstDelay);
    }
    void KeyStop() override { ++mKeyStops; }
    void PlaySound(const Music::CTune& aTune) override { mSounds.push_back(aTune); }
    void PlayMusic(const Music::CTune& aMelody, const Music::CTune& aBass) override
    {
        mMusic.push_back({aMelody, aBass});
    }
    void StopMusic() override { mMusic.push_back({}); }
    void TraceLog(const std::string& aLog) override { mTrace.push_back(aLog); }

    // Files that Open finds, by name (read only: writes are not kept).
    std::map<std::string, std::string> mFiles;
    std::vector<std::vector<std::int32_t>> mColours;
    std::vector<std::pair<std::int32_t, std::int32_t>> mKeyRates; // (period, first delay)
    int mKeyStops = 0;
    std::vector<Music::CTune> mSounds;
    // Melody and bass of each QB.MUSIC; two empty tunes where the music stopped.
    std::vector<std::pair<Music::CTune, Music::CTune>> mMusic;
    std::vector<std::string> mTrace;
};

} // namespace QBasic::Interpreter
