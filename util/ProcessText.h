#pragma once

#include <string>
#include <vector>

namespace Util
{

// How a console program's text crosses the process boundary, the same on every system:
// arguments arrive as UTF-8, and the standard streams carry the bytes written to them
// (UTF-8, lines ending in a bare line feed) unchanged. One implementation per system
// (Posix/, Win32/).

// The program's arguments after its name, in UTF-8. On Windows aArgv holds them in the
// ANSI code page, which cannot hold every name; they are read again from the wide
// command line instead.
std::vector<std::string> Utf8Arguments(int aArgc, char** aArgv);

// Call once at the start of main, before anything is written: on Windows the C runtime
// turns "\n" into "\r\n" on its standard streams and a console shows them in its own
// code page.
void PrepareStandardStreams();

} // namespace Util
