#pragma once

#include <string>
#include <string_view>

namespace QBasic::System
{

// The rule for the names a program opens with OPEN and BLOAD, which every host applies
// before it touches the disk. A name must be a plain file name in the host's own folders:
// not empty, not "." or "..", without a folder separator ('/' or '\', so neither a path
// out of the folder nor an absolute one), and without a control character. A zero byte
// would end the name early for the system, so "evil" + CHR$(0) + ".sav" would pass the
// ".sav" rule and open "evil"; the others have no place in a file name either and would
// garble the log.
class CProgramFileName final
{
public:
    // Why a host must not open aName (UTF-8), or null when it is a plain file name.
    static const char* Refusal(std::string_view aName);
    // A name ending in ".sav" (exact bytes, so letter case matters) is one of the program's
    // own writable files; any other name is a read-only data file.
    static bool IsSaveFile(std::string_view aName);
    // The log line for a refused name: the name with every control character written as
    // \xNN, and the reason.
    static std::string RefusalLog(std::string_view aName, const char* aRefusal);
};

} // namespace QBasic::System
