#pragma once

#include "tools/qbrun/CRunOptions.h"

namespace QBRun
{

// Runs one dialect program as the command line asks and reports how it stopped.
//
// Exit statuses, each with its last line on standard error:
//   0  the program ended
//   1  it failed to parse           "Failed to load NAME. Error on line L, char C: ERROR"
//   2  a run-time error             "Run-time error on line L char C: MESSAGE"
//   3  it waits for a key, none left "Waiting for a key"
//   4  it stopped at a breakpoint   "Breakpoint at line L"
//   64 the program cannot be read   a usage message
// The variable dump, the screen files and the sound file are written whenever a run stops.
class CRunner
{
public:
    explicit CRunner(CRunOptions aOptions);

    int Run();

private:
    CRunOptions mOptions;
};

} // namespace QBRun
