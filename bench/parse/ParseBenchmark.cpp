// Parses generated dialect programs of 10,000, 20,000 and 40,000 lines and reports
// lines per second and how the time grows: doubling the length must about double
// the time. The programs use every kind of block, many distinct names (so that
// name lookups are exercised at scale) and SUB and FUNCTION bodies. Then the same for
// one statement whose sum grows from 2,000 to 16,000 terms: a long expression must
// cost no more per term than a short one. Last the game's own program: the time to parse
// RPG.BAS and to compile it into flat code, which is what a new game waits for.

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/Machine/CCompiler.h"
#include "qbasic/Parser/CParser.h"
#include "util/CMemoryStream.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace
{

using QBasic::Parser::CParser;

// One block of main code with names of its own.
constexpr int MainBlockLines = 20;

void AppendMainBlock(std::string& aSource, int aIndex)
{
    const std::string n = std::to_string(aIndex);
    aSource += "v" + n + " = " + n + " MOD 7 + 1\n";
    aSource += "DIM w" + n + "(10)\n";
    aSource += "FOR j" + n + " = 0 TO 10\n";
    aSource += "  w" + n + "(j" + n + ") = j" + n + " * v" + n + " + LEN(\"abc\") - (2 * 3)\n";
    aSource += "  IF w" + n + "(j" + n + ") > 20 THEN\n";
    aSource += "    v" + n + " = v" + n + " - 1\n";
    aSource += "  ELSEIF v" + n + " < 3 AND j" + n + " <> 4 THEN\n";
    aSource += "    v" + n + " = v" + n + " + 2 ' keep it going\n";
    aSource += "  ELSE\n";
    aSource += "    EXIT FOR\n";
    aSource += "  END IF\n";
    aSource += "NEXT\n";
    aSource += "SELECT CASE v" + n + "\n";
    aSource += "CASE 1, 2 TO 4, IS > 9\n";
    aSource += "  s" + n + "$ = \"x\" + STR$(v" + n + ")\n";
    aSource += "CASE ELSE\n";
    aSource += "  s" + n + "$ = MID$(\"hello\", 2, 3)\n";
    aSource += "END SELECT\n";
    aSource += "DO WHILE v" + n + " > 0: v" + n + " = v" + n + " - 1: LOOP\n";
    aSource += "IF v" + n + " = 0 THEN Work" + std::to_string(aIndex % 50) + " v" + n + ", s" + n + "$\n";
}

// A SUB of about ten lines.
void AppendProcedure(std::string& aSource, int aIndex)
{
    const std::string n = std::to_string(aIndex);
    aSource += "SUB Work" + n + " (count, text$)\n";
    aSource += "  DIM buffer(20)\n";
    aSource += "  FOR i = 1 TO count\n";
    aSource += "    buffer(i MOD 20) = Twice(i) + total\n";
    aSource += "    IF LEN(text$) > 3 THEN text$ = LTRIM$(text$) ELSE text$ = text$ + \"-\"\n";
    aSource += "  NEXT\n";
    aSource += "  total = total + count\n";
    aSource += "END SUB\n";
}

std::string GenerateProgram(int aLines, int& aActualLines)
{
    constexpr int Procedures = 50;
    std::string source = "DECLARE FUNCTION Twice% (n)\nDIM SHARED total\n";
    for (int p = 0; p < Procedures; ++p)
    {
        source += "DECLARE SUB Work" + std::to_string(p) + " (count, text$)\n";
    }
    std::string procedures;
    for (int p = 0; p < Procedures; ++p)
    {
        AppendProcedure(procedures, p);
    }
    procedures += "FUNCTION Twice% (n)\n  Twice% = n * 2\nEND FUNCTION\n";
    const auto lines = [](const std::string& aText) { return static_cast<int>(std::ranges::count(aText, '\n')); };
    const int fixedLines = lines(source) + lines(procedures);
    const int blocks = (aLines - fixedLines + MainBlockLines - 1) / MainBlockLines;
    for (int block = 0; block < blocks; ++block)
    {
        AppendMainBlock(source, block);
    }
    source += procedures;
    aActualLines = lines(source);
    return source;
}

// The fastest of aRuns parses, in seconds.
double TimeParse(const std::string& aSource, int aRuns)
{
    const QBasic::CCP437Encoder encoder;
    double best = 1e9;
    for (int run = 0; run < aRuns; ++run)
    {
        Util::CMemoryStream stream(aSource);
        CParser parser(stream, encoder);
        const auto start = std::chrono::steady_clock::now();
        parser.Parse();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (!parser.Success())
        {
            std::fprintf(stderr, "The generated program failed to parse: %s on line %d, char %d\n",
                         std::string(QBasic::Parser::ParseErrorName(parser.GetError())).c_str(),
                         parser.GetErrorLine() + 1, parser.GetErrorPos());
            std::exit(1);
        }
        best = std::min(best, elapsed.count());
    }
    return best;
}

// One assignment of a sum of aTerms variables.
std::string GenerateSum(int aTerms)
{
    std::string source = "a = 1\nx = a";
    for (int term = 1; term < aTerms; ++term)
    {
        source += " + a";
    }
    return source + "\n";
}

void ReportSums()
{
    constexpr int Terms[] = {2000, 4000, 8000, 16000};
    double times[std::size(Terms)] = {};
    for (std::size_t i = 0; i < std::size(Terms); ++i)
    {
        // Short parses: more runs, so that one undisturbed run is among them.
        times[i] = TimeParse(GenerateSum(Terms[i]), 25);
        std::printf("parse a sum of %5d terms: %8.5f s\n", Terms[i], times[i]);
    }
    std::printf("time ratio 16,000/2,000 terms: %.1f (linear growth gives 8, quadratic 64)\n",
                times[std::size(Terms) - 1] / times[0]);
}

// The fastest of a few runs of aWork, in seconds.
template <class TWork> double Fastest(TWork aWork)
{
    double best = 1e9;
    for (int run = 0; run < 5; ++run)
    {
        const auto start = std::chrono::steady_clock::now();
        aWork();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

void TimeGameProgram()
{
    std::ifstream file(BRINDLEMOOR_RPG_BAS, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    const QBasic::CCP437Encoder encoder;
    QBasic::Program::CProgramPtr program;
    const double parse = Fastest(
        [&]
        {
            Util::CMemoryStream stream(source);
            CParser parser(stream, encoder);
            parser.Parse();
            if (!parser.Success())
            {
                std::fprintf(stderr, "RPG.BAS failed to parse\n");
                std::exit(1);
            }
            program = parser.GetProgram();
        });
    const double compile = Fastest(
        [&]
        {
            using QBasic::Interpreter::Machine::CCompiler;
            CCompiler::Compile(*program, program->MainProcedure());
            for (std::int32_t index = 0; index < program->ProcedureCount(); ++index)
            {
                if (const QBasic::Program::CProcedure* procedure = program->Procedure(index))
                {
                    CCompiler::Compile(*program, *procedure);
                }
            }
        });
    std::printf("RPG.BAS: parse %.2f ms, compile to flat code %.2f ms, together %.2f ms\n", parse * 1000.0,
                compile * 1000.0, (parse + compile) * 1000.0);
}

} // namespace

int main()
{
    constexpr int Sizes[] = {10000, 20000, 40000};
    double times[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        int lines = 0;
        const std::string source = GenerateProgram(Sizes[i], lines);
        times[i] = TimeParse(source, 5);
        std::printf("parse %6d lines: %8.4f s  %10.0f lines/s\n", lines, times[i], lines / times[i]);
    }
    std::printf("time ratio 20k/10k: %.2f, 40k/20k: %.2f (linear growth gives 2)\n", times[1] / times[0],
                times[2] / times[1]);
    ReportSums();
    TimeGameProgram();
    return 0;
}
