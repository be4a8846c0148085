/*
 * Drives one headless run from start to exit status. Run reads and parses the source, then either
 * lists the code or builds an interpreter wired to qbrun's file, palette, input, sound and log
 * objects. It steps the interpreter, handing over the given keys one per key wait, until the
 * program ends, fails, reaches a breakpoint or waits with no keys left. Whatever the status, the
 * requested dumps and files are written, and the reason goes last to standard error.
 */
#include "tools/qbrun/CRunner.h"

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "qbasic/Interpreter/Machine/CCodeListing.h"
#include "qbasic/Parser/CParser.h"
#include "qbasic/Parser/CSourceError.h"
#include "tools/qbrun/CHeadlessInput.h"
#include "tools/qbrun/CPaletteRecorder.h"
#include "tools/qbrun/CProgramFiles.h"
#include "tools/qbrun/CScreenshot.h"
#include "tools/qbrun/CSoundRecorder.h"
#include "tools/qbrun/CStandardOutputLog.h"
#include "tools/qbrun/CVariableDump.h"
#include "util/CFileStream.h"
#include "util/Utf8Path.h"

#include <filesystem>
#include <iostream>

namespace QBRun
{

namespace
{

constexpr int ExitEnded = 0;
constexpr int ExitParseError = 1;
constexpr int ExitRunTimeError = 2;
constexpr int ExitWaitingForKey = 3;
constexpr int ExitBreakpoint = 4;
constexpr int ExitUsage = 64;

} // namespace

CRunner::CRunner(CRunOptions aOptions) : mOptions(std::move(aOptions)) {}

int CRunner::Run()
{
    const std::filesystem::path& programPath = mOptions.mProgramPath;
    const std::string name = Util::Utf8FromPath(programPath.filename());
    std::unique_ptr<Util::CFileStream> source =
        Util::CFileStream::Open(programPath, Util::CFileStream::EAccess::Read);
    // The regular-file check turns away a directory even when the open succeeds.
    if (source == nullptr || !std::filesystem::is_regular_file(programPath))
    {
        std::cerr << "qbrun: cannot read " << Util::Utf8FromPath(programPath) << '\n' << CRunOptions::UsageText().Synopsis() << '\n';
        return ExitUsage;
    }

    const QBasic::CCP437Encoder encoder;
    try
    {
        // The encoded text is not kept; the call only checks, through its exception, that COMMAND$
        // can be represented.
        encoder.Encode(mOptions.mCommandLine);
    }
    catch (const std::runtime_error&)
    {
        std::cerr << "qbrun: the command line holds a character outside code page 437\n"
                  << CRunOptions::UsageText().Synopsis() << '\n';
        return ExitUsage;
    }

    QBasic::Parser::CParser parser(*source, encoder);
    try
    {
        // Parse errors arrive in two ways, as a thrown CSourceError or as Success() being false,
        // and both give status 1.
        parser.Parse();
    }
    catch (const QBasic::Parser::CSourceError& error)
    {
        std::cerr << "Failed to load " << name << ". " << error.what() << '\n';
        return ExitParseError;
    }
    if (!parser.Success())
    {
        std::cerr << "Failed to load " << name << ". " << parser.DescribeError() << '\n';
        return ExitParseError;
    }

    // --dump-code returns before the interpreter exists, so none of the run's output files are
    // written.
    if (mOptions.mDumpCode)
    {
        QBasic::Interpreter::Machine::CCodeListing::WriteProgram(std::cout, *parser.GetProgram());
        return ExitEnded;
    }
    if (mOptions.mSeed)
    {
        QBasic::Interpreter::CEvaluator::SeedRandom(*mOptions.mSeed);
    }
    // With no --data-dir, 'game.bas' has an empty parent and gives '.', while 'games/game.bas'
    // gives 'games'.
    const std::filesystem::path dataDirectory =
        mOptions.mDataDirectory.empty() ? programPath.parent_path().empty() ? "." : programPath.parent_path()
                                        : mOptions.mDataDirectory;
    const std::filesystem::path saveDirectory =
        mOptions.mSaveDirectory.empty() ? dataDirectory : mOptions.mSaveDirectory;
    CProgramFiles files(dataDirectory, saveDirectory, std::cerr);
    CPaletteRecorder palette;
    CHeadlessInput input;
    CSoundRecorder sound;
    CStandardOutputLog log;
    QBasic::Interpreter::CInterpreter interpreter(files, palette, input, sound, parser.GetProgram(), log,
                                                  mOptions.mCommandLine);
    for (const std::int32_t line : mOptions.mBreakpoints)
    {
        // The options hold 1-based lines and the interpreter takes 0-based ones; the reports below
        // add 1 back.
        interpreter.AddBreakpoint(line - 1);
    }

    int status = ExitEnded;
    std::string lastLine;
    std::size_t nextKey = 0;
    while (true)
    {
        // Step is given HostStepBudget each time; while IsRunning stays true, the loop keeps
        // stepping.
        const bool stopped = interpreter.Step(QBasic::Interpreter::CInterpreter::HostStepBudget);
        if (interpreter.IsRunning())
        {
            continue;
        }
        // The order matters: an error wins, then a stop reported by Step counts as the program
        // ending, and only a pause that is not a key wait is taken as a breakpoint.
        if (interpreter.Error())
        {
            status = ExitRunTimeError;
            lastLine = "Run-time error on line " + std::to_string(interpreter.ErrorLine() + 1) + " char " +
                       std::to_string(interpreter.ErrorPos()) + ": " + interpreter.ErrorMessage();
            break;
        }
        if (stopped)
        {
            break;
        }
        if (!interpreter.IsWaitingForKey())
        {
            status = ExitBreakpoint;
            lastLine = "Breakpoint at line " + std::to_string(interpreter.BreakpointLine() + 1);
            break;
        }
        // Keys are handed over in order; once all are used, the next key wait ends the run with
        // status 3.
        if (nextKey == mOptions.mKeys.size())
        {
            status = ExitWaitingForKey;
            lastLine = "Waiting for a key";
            break;
        }
        interpreter.SetKey(mOptions.mKeys[nextKey++]);
    }

    if (mOptions.mDumpVariables)
    {
        CVariableDump::Write(std::cout, interpreter);
    }
    // Standard output is flushed before the file writes and before the status line on standard
    // error.
    std::cout.flush();
    const CScreenshot screenshot(
        std::span(interpreter.ScreenData(), static_cast<std::size_t>(interpreter.ScreenXSize()) *
                                                static_cast<std::size_t>(interpreter.ScreenYSize())),
        interpreter.ScreenXSize(), interpreter.ScreenYSize(), palette);
    if (!mOptions.mScreenPng.empty() && !screenshot.WritePng(mOptions.mScreenPng))
    {
        std::cerr << "qbrun: cannot write " << Util::Utf8FromPath(mOptions.mScreenPng) << '\n';
    }
    if (!mOptions.mScreenRaw.empty() && !screenshot.WriteRaw(mOptions.mScreenRaw))
    {
        std::cerr << "qbrun: cannot write " << Util::Utf8FromPath(mOptions.mScreenRaw) << '\n';
    }
    if (!mOptions.mAudioWav.empty() && !sound.WriteWave(mOptions.mAudioWav))
    {
        std::cerr << "qbrun: cannot write " << Util::Utf8FromPath(mOptions.mAudioWav) << '\n';
    }
    // The status line is written after everything else, so it is the last line on standard error.
    if (!lastLine.empty())
    {
        std::cerr << lastLine << '\n';
    }
    return status;
}

} // namespace QBRun
