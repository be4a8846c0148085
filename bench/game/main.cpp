// game_step_bench: how long does the game take to answer a key?
//
//     game_step_bench [DATA_DIR [KEYS_FILE [SEED]]]
//
// Parses RPG.BAS, starts a new game and hands it the keys of the recorded
// playthrough one at a time, timing every Step (the work the game does for one
// key press: walking, redrawing a screen, a battle turn, a text box). Reports
// the slowest Step and the spread, against the 20 ms of a 50 Hz frame. Steps
// are timed in the thread's CPU time, so that other processes on a busy machine
// do not count; the wall-clock total is shown beside it.
#include "bench/game/CDirectoryFiles.h"
#include "bench/game/CKeyScript.h"

#include "qbasic/CCP437Encoder.h"
#include "qbasic/CQuietHost.h"
#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Parser/CParser.h"
#include "util/CMemoryStream.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace
{

std::string ReadFile(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + aPath.string());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// CPU time of this thread, in milliseconds.
double CpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path dataDir = argc > 1 ? argv[1] : BRINDLEMOOR_DATA_DIR;
    const std::filesystem::path keysFile = argc > 2 ? argv[2] : BRINDLEMOOR_KEYS_FILE;
    const auto seed = static_cast<std::uint32_t>(argc > 3 ? std::stoul(argv[3]) : 7);
    try
    {
        Util::CMemoryStream source(ReadFile(dataDir / "RPG.BAS"));
        QBasic::CCP437Encoder encoder;
        QBasic::Parser::CParser parser(source, encoder);
        parser.Parse();
        if (!parser.Success())
            throw std::runtime_error("RPG.BAS does not parse");
        const std::vector<QBasic::EKey> keys = GameBench::CKeyScript::Parse(ReadFile(keysFile));

        QBasic::Interpreter::CEvaluator::SeedRandom(seed);
        GameBench::CDirectoryFiles files(dataDir);
        QBasic::CQuietHost host;
        QBasic::Interpreter::CInterpreter interpreter(files, host, host, host, parser.GetProgram(), host, "-newgame");

        std::vector<double> steps;
        steps.reserve(keys.size() + 1);
        const auto wallStart = std::chrono::steady_clock::now();
        double start = CpuMilliseconds();
        interpreter.Step();
        steps.push_back(CpuMilliseconds() - start);
        for (const QBasic::EKey key : keys)
        {
            if (!interpreter.IsWaitingForKey())
                break;
            interpreter.SetKey(key);
            start = CpuMilliseconds();
            interpreter.Step();
            steps.push_back(CpuMilliseconds() - start);
        }
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
        if (interpreter.Error())
            throw std::runtime_error("run-time error: " + interpreter.ErrorMessage());

        std::vector<double> sorted = steps;
        std::sort(sorted.begin(), sorted.end());
        const auto slowest = std::max_element(steps.begin(), steps.end());
        const auto percentile = [&](double aFraction) {
            return sorted[static_cast<std::size_t>(aFraction * static_cast<double>(sorted.size() - 1))];
        };
        double total = 0;
        for (const double step : steps)
            total += step;
        std::printf("Brindlemoor playthrough: %zu Steps (the first starts the game)\n", steps.size());
        std::printf("  slowest Step  %8.3f ms  (Step #%td)\n", *slowest, slowest - steps.begin());
        std::printf("  slowest after the start %8.3f ms\n", *std::max_element(steps.begin() + 1, steps.end()));
        std::printf("  99th percentile %6.3f ms, median %6.3f ms, mean %6.3f ms\n", percentile(0.99),
                    percentile(0.5), total / static_cast<double>(steps.size()));
        std::printf("  total %.1f ms of CPU time, %.1f ms of wall-clock time\n", total, wall);
        std::printf("  the program %s\n", interpreter.IsWaitingForKey() ? "still waits for a key" : "ended");
        std::printf("  a frame at 50 Hz is 20 ms\n");
    }
    catch (const std::exception& error)
    {
        std::cerr << "game_step_bench: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
