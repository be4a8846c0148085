// Counts heap allocations while the interpreter runs a loop of ordinary statements, for two
// iteration counts. Steady-state execution allocates nothing when both runs allocate the
// same number of times: whatever is allocated belongs to start-up, not to the statements.
#include "qbasic/CCP437Encoder.h"
#include "qbasic/CQuietHost.h"
#include "qbasic/IFileSystemExternal.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Parser/CParser.h"
#include "util/CMemoryStream.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>

namespace
{

std::atomic<long long> gAllocations{0};

// A host that opens no files.
class CNoFiles final : public QBasic::IFileSystemExternal
{
public:
    std::unique_ptr<Util::IByteStream> Open(const std::string&) override { return nullptr; }
    void Close(std::unique_ptr<Util::IByteStream>) override {}
};

QBasic::Program::CProgramPtr Parse(const char* aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    Util::CMemoryStream stream(text.str());
    const QBasic::CCP437Encoder encoder;
    QBasic::Parser::CParser parser(stream, encoder);
    parser.Parse();
    if (!parser.Success())
    {
        throw std::runtime_error("the benchmark program does not parse");
    }
    return parser.GetProgram();
}

// Allocations made while the program runs aIterations times round its loop (compiling it
// happens before the count starts).
long long CountRun(const QBasic::Program::CProgramPtr& aProgram, int aIterations)
{
    CNoFiles files;
    QBasic::CQuietHost host;
    QBasic::Interpreter::CInterpreter interpreter(files, host, host, host, aProgram, host,
                                                  std::to_string(aIterations));
    const long long before = gAllocations.load();
    const bool ended = interpreter.Step();
    const long long allocations = gAllocations.load() - before;
    if (!ended || interpreter.Error())
    {
        throw std::runtime_error("the benchmark program failed: " + interpreter.ErrorMessage());
    }
    return allocations;
}

} // namespace

void* operator new(std::size_t aSize)
{
    ++gAllocations;
    if (void* memory = std::malloc(aSize == 0 ? 1 : aSize))
    {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* aMemory) noexcept
{
    std::free(aMemory);
}

void operator delete(void* aMemory, std::size_t) noexcept
{
    std::free(aMemory);
}

int main()
{
    const QBasic::Program::CProgramPtr program = Parse(BENCH_DIR "/steady.bas");
    constexpr int Short = 1000;
    constexpr int Long = 30000;
    const long long shortRun = CountRun(program, Short);
    const long long longRun = CountRun(program, Long);
    const double perIteration = static_cast<double>(longRun - shortRun) / (Long - Short);
    std::printf("allocations while running steady.bas: %lld for %d iterations, %lld for %d iterations\n",
                shortRun, Short, longRun, Long);
    std::printf("allocations per iteration of 10 statements in steady state: %.4f\n", perIteration);
    return longRun == shortRun ? 0 : 1;
}
