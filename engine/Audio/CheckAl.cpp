/*
 * Reading the error with alGetError also clears it, so each check reports only errors since the
 * one before.
 */
#include "engine/Audio/CheckAl.h"

#include <AL/al.h>

#include <stdexcept>
#include <string>

namespace Audio
{

void CheckAl(const char* aWhat)
{
    const ALenum error = alGetError();
    if (error != AL_NO_ERROR)
    {
        throw std::runtime_error(std::string("OpenAL failed at ") + aWhat + " (error " +
                                 std::to_string(error) + ")");
    }
}

} // namespace Audio
