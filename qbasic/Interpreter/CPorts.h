#pragma once

#include <cstdint>

namespace QBasic::System
{
class IErrorSink;
class IGraphics;
} // namespace QBasic::System

namespace QBasic::Interpreter
{

// The OUT statement's ports: only the VGA palette ports exist, &H3C8 (the colour index to
// set) and &H3C9 (its red, green and blue components, one after the other).
class CPorts
{
public:
    // Writes aData (0..255) to aPort; false after reporting an error.
    static bool Out(System::IGraphics& aGraphics, System::IErrorSink& aErrors, std::int32_t aPort,
                    std::int32_t aData);
};

} // namespace QBasic::Interpreter
