#pragma once

#include <cstdint>

namespace QBasic
{

// Carries out the QB.KEYRATE and QB.KEYSTOP statements; what they do with the
// keyboard is the host's business.
class IInputExternal
{
public:
    virtual ~IInputExternal() = default;

    // The period of a held key's repeat and the delay before its first repeat, in
    // milliseconds; a program that gives no delay asks for one period.
    virtual void KeyRate(std::int32_t aPeriod, std::int32_t aFirstDelay) = 0;
    virtual void KeyStop() = 0;
};

} // namespace QBasic
