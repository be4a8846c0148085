/*
 * Runs one parsed program under one model as qbrun does and gathers what it leaves into an
 * SOutcome. Run seeds RND and builds fresh in-memory files, a palette recorder and headless input.
 * It then drives the interpreter in Steps, handing over keys from mKeys at each key wait. End
 * words the final state, and the variable dump, the screen bytes and the palette are collected
 * after it.
 */
#include "tests/fuzz/differential/CModelRun.h"

#include "qbasic/Interpreter/CEvaluator.h"
#include "qbasic/Interpreter/CInterpreter.h"
#include "tests/fuzz/harness/CFuzzFiles.h"
#include "tools/qbrun/CHeadlessInput.h"
#include "tools/qbrun/CPaletteRecorder.h"
#include "tools/qbrun/CVariableDump.h"

#include <exception>
#include <sstream>

namespace Differential
{

namespace
{

using QBasic::Interpreter::CInterpreter;

// How the run stopped, in qbrun's words.
std::string End(const CInterpreter& aInterpreter, bool aStopped)
{
    // Checked first, so a failed run reads as an error even when Step also reported a stop.
    if (aInterpreter.Error())
    {
        return "Run-time error on line " + std::to_string(aInterpreter.ErrorLine() + 1) + " char " +
               std::to_string(aInterpreter.ErrorPos()) + ": " + aInterpreter.ErrorMessage();
    }
    if (aStopped)
    {
        return "ended";
    }
    if (aInterpreter.IsRunning())
    {
        return "still running after " + std::to_string(CModelRun::MaxSteps) + " Steps";
    }
    if (aInterpreter.IsWaitingForKey())
    {
        return "Waiting for a key";
    }
    return "stopped without an end, an error or a key wait";
}

} // namespace

SOutcome CModelRun::Run(EModel aModel)
{
    // Reseeded on every call, so both models start RND from the same state.
    QBasic::Interpreter::CEvaluator::SeedRandom(RandomSeed);
    Fuzz::CFuzzFiles files;
    QBRun::CPaletteRecorder palette;
    QBRun::CHeadlessInput input;
    SOutcome outcome;
    try
    {
        CInterpreter interpreter(files, palette, input, mQuiet, mProgram, mQuiet, "");
        if (aModel == EModel::FlatCode)
        {
            interpreter.SelectFlatCode();
        }
        std::size_t nextKey = 0;
        bool stopped = false;
        for (std::int32_t step = 0; step < MaxSteps; ++step)
        {
            stopped = interpreter.Step(CInterpreter::HostInstructionBudget);
            if (interpreter.IsRunning())
            {
                continue;
            }
            // A key is handed over only at a key wait with keys left; an end, an error, an empty
            // key list or any other pause stops the loop.
            if (stopped || interpreter.Error() || !interpreter.IsWaitingForKey() || nextKey == mKeys.size())
            {
                break;
            }
            interpreter.SetKey(mKeys[nextKey++]);
        }
        outcome.mEnd = End(interpreter, stopped);
        std::ostringstream dump;
        QBRun::CVariableDump::Write(dump, interpreter);
        outcome.mVariables = std::move(dump).str();
        // Both sizes are widened to size_t before they are multiplied.
        const std::uint8_t* screen = interpreter.ScreenData();
        outcome.mScreen.assign(screen, screen + static_cast<std::size_t>(interpreter.ScreenXSize()) *
                                                    static_cast<std::size_t>(interpreter.ScreenYSize()));
    }
    catch (const std::exception& exception)
    {
        // qbrun's exit 70: a broken contract inside the interpreter.
        outcome.mEnd = std::string("internal error: ") + exception.what();
    }
    // Read after the try as well, so an internal error still reports the palette set so far, while
    // mVariables and mScreen stay empty.
    for (std::size_t index = 0; index < outcome.mPalette.size(); ++index)
    {
        if (const auto& colour = palette.Colour(static_cast<std::uint8_t>(index)))
        {
            outcome.mPalette[index] = std::array{colour->mRed, colour->mGreen, colour->mBlue};
        }
    }
    return outcome;
}

} // namespace Differential
