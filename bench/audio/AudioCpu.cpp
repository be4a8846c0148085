// What the audio module costs in CPU (all threads, OpenAL's mixer included): made and
// left alone with nothing to play, then looping the battle music, then muted.
//   bench_audio [SECONDS]
// Without ALSOFT_CONF in the environment the sound goes to OpenAL Soft's file-writing
// driver (a temporary file), which mixes in real time as a sound card would; set
// ALSOFT_CONF to an empty file to measure on the real device instead.
#include "bench/idle/ProcessCpuSeconds.h"
#include "engine/Audio/CAudioModule.h"
#include "engine/Engine/CTimer.h"
#include "music/CTuneParser.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

class CBenchHost final : public Kestrel::ILogger, public Kestrel::ITimerFactory
{
  public:
    void Log(const std::string& aMessage) override { std::cerr << aMessage << '\n'; }
    Engine::CTimer& RegisterTimer(std::unique_ptr<Engine::CTimer> aTimer) override
    {
        return *mTimers.emplace_back(std::move(aTimer));
    }
    void TimerStart(Engine::CTimer&, int) override {}
    void TimerStop(Engine::CTimer&) override {}

  private:
    std::vector<std::unique_ptr<Engine::CTimer>> mTimers;
};

Music::CTune Parse(const char* aText)
{
    const Music::CTuneParser parser(aText);
    if (!parser.Success())
    {
        throw std::runtime_error(parser.Error());
    }
    return parser.Tune();
}

// CPU seconds that aStep takes.
template <typename TStep> double Measure(TStep aStep)
{
    const double start = IdleBench::ProcessCpuSeconds();
    aStep();
    return IdleBench::ProcessCpuSeconds() - start;
}

} // namespace

int main(int aArgc, char** aArgv)
{
    const double seconds = aArgc > 1 ? std::atof(aArgv[1]) : 5.0;
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "bench_audio";
    if (std::getenv("ALSOFT_CONF") == nullptr)
    {
        std::filesystem::create_directories(work);
        std::ofstream(work / "alsoft.conf")
            << "[general]\ndrivers = wave\n[wave]\nfile = " << (work / "out.wav").string() << "\n";
        ::setenv("ALSOFT_CONF", (work / "alsoft.conf").c_str(), 1);
    }
    // The battle music: two voices, the busiest piece of the game.
    const Music::CTune melody =
        Parse("T168 O3 L8 E E G E A G E D E E G E B A G A >C <B A G A G E D E4 E G B2");
    const Music::CTune bass =
        Parse("T168 MS L8 N17 N29 N17 N29 N17 N29 N17 N29 N17 N29 N17 N29 N17 N29 N17 N29 "
              "N13 N25 N13 N25 N13 N25 N13 N25 N17 N29 N17 N29 N17 N29 N17 N29");
    const auto wait = [seconds] { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
    CBenchHost host;
    std::unique_ptr<Audio::CAudioModule> audio;
    const double made = Measure(
        [&]
        {
            audio = std::make_unique<Audio::CAudioModule>(host, host);
            audio->SetMuted(false); // the device opens at the first call with sound on
        });
    if (!audio->HasDevice())
    {
        return 1;
    }
    const double idle = Measure(wait);
    const double render = Measure([&] { audio->PlayMusic(melody, bass); });
    const double music = Measure(wait);
    audio->SetMuted(true);
    const double muted = Measure(wait);
    audio.reset();
    std::filesystem::remove_all(work);
    std::printf("%-36s %7.3f s\n", "opening the device", made);
    std::printf("%-36s %7.3f s\n", "rendering the music (once)", render);
    std::printf("%-36s %7.3f s %6.2f%% of a core\n", "nothing playing", idle, 100 * idle / seconds);
    std::printf("%-36s %7.3f s %6.2f%% of a core\n", "the battle music looping", music,
                100 * music / seconds);
    std::printf("%-36s %7.3f s %6.2f%% of a core\n", "muted", muted, 100 * muted / seconds);
    std::printf("CPU seconds, all threads; each phase %.1f s. OpenAL Soft's file-writing driver is never\n"
                "paused, so it mixes in every phase; a sound card's device is paused while nothing plays\n"
                "and while muted.\n",
                seconds);
    return 0;
}
