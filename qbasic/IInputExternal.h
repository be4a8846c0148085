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

    virtual void KeyRate(std::int32_t aRate) = 0;
    virtual void KeyStop() = 0;
};

} // namespace QBasic
