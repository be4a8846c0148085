/*
 * Carries out an OUT statement against the graphics palette. Any data outside 0..255 is rejected
 * first. A write to the index port selects the colour entry, and a write to the data port hands
 * one colour element to the graphics, which reports whether it accepted it.
 */
#include "qbasic/Interpreter/CPorts.h"

#include "qbasic/System/IErrorSink.h"
#include "qbasic/System/IGraphics.h"

namespace QBasic::Interpreter
{

namespace
{

constexpr std::int32_t PaletteIndexPort = 0x3C8;
constexpr std::int32_t PaletteDataPort = 0x3C9;

} // namespace

bool CPorts::Out(System::IGraphics& aGraphics, System::IErrorSink& aErrors, std::int32_t aPort,
                 std::int32_t aData)
{
    // The range check comes before the port is looked at, so OUT to an unknown port with data 300
    // reports the data error, not the port error.
    if (aData < 0 || aData > 255)
    {
        aErrors.SetError("Invalid OUT data value.");
        return false;
    }
    switch (aPort)
    {
    case PaletteIndexPort:
        aGraphics.SetCurrentColourIndex(aData);
        return true;
    case PaletteDataPort:
        if (!aGraphics.SetCurrentColourElement(aData))
        {
            aErrors.SetError("Invalid colour element value.");
            return false;
        }
        return true;
    default:
        aErrors.SetError("OUT port not implemented.");
        return false;
    }
}

} // namespace QBasic::Interpreter
