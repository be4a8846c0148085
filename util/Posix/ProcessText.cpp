/*
 * Arguments pass through as their bytes, and the streams need no setup.
 */
#include "util/ProcessText.h"

namespace Util
{

std::vector<std::string> Utf8Arguments(int aArgc, char** aArgv)
{
    return std::vector<std::string>(aArgv + 1, aArgv + aArgc);
}

void PrepareStandardStreams() {}

} // namespace Util
