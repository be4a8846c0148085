#include "tests/fuzz/harness/Harnesses.h"

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Parser/CParser.h"
#include "qbasic/Parser/EParseError.h"
#include "tests/fuzz/harness/CBudgetedRun.h"
#include "tests/fuzz/harness/CFuzzFiles.h"
#include "tests/fuzz/harness/CFuzzFinding.h"
#include "tools/genprog/CByteChoices.h"
#include "tools/genprog/CProgramGenerator.h"
#include "util/CMemoryStream.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Fuzz
{

namespace
{

std::string_view AsText(std::span<const std::uint8_t> aInput)
{
    return {reinterpret_cast<const char*>(aInput.data()), aInput.size()};
}

// The programs that read a fuzzed "data.bin", each a different way in.
constexpr std::array<std::string_view, 4> FileReaders = {
    // BLOAD into an INTEGER array, then the array drawn as an image.
    "DIM a%(400)\n"
    "DEF SEG = VARSEG(a%(0))\n"
    "BLOAD \"data.bin\", 0\n"
    "DEF SEG\n"
    "PUT (0, 0), a%(0), PSET\n"
    "PUT (100, 50), a%(1), AND\n"
    "PUT (300, 180), a%(0), OR\n",
    // BLOAD into an array of records and into the middle of a LONG array.
    "TYPE Cell\n  a AS INTEGER\n  b AS LONG\nEND TYPE\n"
    "DIM cells(20) AS Cell\n"
    "DEF SEG = VARSEG(cells(0))\n"
    "BLOAD \"data.bin\", 0\n"
    "DIM big&(3)\n"
    "DEF SEG = VARSEG(big&(1))\n"
    "BLOAD \"data.bin\"\n",
    // GET of each kind of variable, with the file's own numbers steering SEEK.
    "TYPE Cell\n  a AS INTEGER\n  b AS LONG\n  s AS STRING\nEND TYPE\n"
    "TYPE Pair\n  a AS INTEGER\n  b AS LONG\nEND TYPE\n"
    "DIM c AS Pair\n"
    "OPEN \"data.bin\" FOR BINARY AS #1\n"
    "size& = LOF(1)\n"
    "DO WHILE NOT EOF(1)\n"
    "  GET #1, , i%\n"
    "  GET #1, , l&\n"
    "  GET #1, , f!\n"
    "  s$ = SPACE$(i% AND 7)\n"
    "  GET #1, , s$\n"
    "  GET #1, , c\n"
    "  IF l& AND 1 THEN SEEK #1, (i% AND 63) + 1\n"
    "  rounds = rounds + 1\n"
    "  IF rounds > 50 THEN EXIT DO\n"
    "LOOP\n"
    "CLOSE #1\n",
    // Lines of text, in whatever encoding the bytes suggest.
    "OPEN \"data.bin\" FOR INPUT AS #1\n"
    "DO WHILE NOT EOF(1)\n"
    "  LINE INPUT #1, l$\n"
    "  total = total + LEN(l$)\n"
    "LOOP\n"
    "CLOSE #1\n",
};

// The game's data files, read once: RPG.BAS opens its maps, text and images on every start.
const CFileContents& GameData()
{
    static const CFileContents files = []
    {
        CFileContents contents;
        for (const auto& entry : std::filesystem::directory_iterator(BRINDLEMOOR_GAME_DATA_DIR))
        {
            if (entry.is_regular_file())
            {
                std::ifstream file(entry.path(), std::ios::binary);
                contents[entry.path().filename().string()] = std::vector<std::uint8_t>(
                    std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            }
        }
        return contents;
    }();
    return files;
}

// A save of the game's current layout around aState: the marker, the version, 32 state
// words and the check value that RPG.BAS's Checksum& computes.
std::vector<std::uint8_t> SealedSave(std::span<const std::uint8_t> aState)
{
    constexpr std::size_t StateBytes = 64;
    std::vector<std::uint8_t> save = {'B', 'R', 'M', 'S', 1};
    for (std::size_t index = 0; index < StateBytes; ++index)
    {
        save.push_back(index < aState.size() ? aState[index] : 0);
    }
    std::int64_t sum = 7;
    for (const std::uint8_t byte : save)
    {
        sum = (sum * 31 + byte) % 65521;
    }
    save.push_back(static_cast<std::uint8_t>(sum % 256));
    save.push_back(static_cast<std::uint8_t>(sum / 256));
    return save;
}

void RunProgram(QBasic::Program::CProgramPtr aProgram, CFuzzFiles& aFiles)
{
    CBudgetedRun(std::move(aProgram), aFiles, "").Run(SRunLimits(), AllKeys());
}

} // namespace

QBasic::Program::CProgramPtr Parse(std::string_view aSource)
{
    Util::CMemoryStream stream(aSource);
    const QBasic::CCP437Encoder encoder;
    QBasic::Parser::CParser parser(stream, encoder);
    try
    {
        parser.Parse();
    }
    catch (const std::runtime_error&)
    {
        // The conversions the parser reports by throwing: hosts show them as load errors.
        return nullptr;
    }
    return parser.Success() ? parser.GetProgram() : nullptr;
}

void ParseSource(std::span<const std::uint8_t> aInput)
{
    Parse(AsText(aInput));
}

void RunSource(std::span<const std::uint8_t> aInput)
{
    if (auto program = Parse(AsText(aInput)))
    {
        CFuzzFiles files;
        files.Add("data.bin", {'4', '2', '\r', '\n', 0xFD, 0, 0, 0, 0, 4, 0, 1, 2, 3, 4});
        RunProgram(std::move(program), files);
    }
}

void ReadFileContents(std::span<const std::uint8_t> aInput)
{
    static const auto programs = []
    {
        std::vector<QBasic::Program::CProgramPtr> parsed;
        for (const std::string_view source : FileReaders)
        {
            parsed.push_back(Parse(source));
            if (parsed.back() == nullptr)
            {
                throw CFuzzFinding("a file-reading program of the harness does not parse");
            }
        }
        return parsed;
    }();
    for (const auto& program : programs)
    {
        CFuzzFiles files;
        files.Add("data.bin", std::vector<std::uint8_t>(aInput.begin(), aInput.end()));
        RunProgram(program, files);
    }
}

void LoadSave(std::span<const std::uint8_t> aInput)
{
    static const QBasic::Program::CProgramPtr game = []
    {
        const auto& source = GameData().at("RPG.BAS");
        auto program = Parse({reinterpret_cast<const char*>(source.data()), source.size()});
        if (program == nullptr)
        {
            throw CFuzzFinding("RPG.BAS does not parse");
        }
        return program;
    }();
    const bool sealed = !aInput.empty() && (aInput.front() & 1) != 0;
    const auto rest = aInput.empty() ? aInput : aInput.subspan(1);
    CFuzzFiles files(&GameData());
    files.Add("save0.sav", sealed ? SealedSave(rest) : std::vector<std::uint8_t>(rest.begin(), rest.end()));
    CBudgetedRun run(game, files, "0");
    // The game's own budget: a key of the real game never spends it.
    const SRunLimits limits{QBasic::Interpreter::CInterpreter::HostStepBudget, 20, 12};
    if (run.Run(limits, AllKeys()) == CBudgetedRun::EEnd::Failed)
    {
        throw CFuzzFinding("RPG.BAS failed on a loaded save: " + run.Failure());
    }
}

void RunGenerated(std::span<const std::uint8_t> aInput)
{
    GenProg::CByteChoices choices(aInput);
    const std::string source = GenProg::CProgramGenerator(choices).Generate();
    auto program = Parse(source);
    if (program == nullptr)
    {
        throw CFuzzFinding("a generated program does not parse:\n" + source);
    }
    CFuzzFiles files;
    RunProgram(std::move(program), files);
}

} // namespace Fuzz
