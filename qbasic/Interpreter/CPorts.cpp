#include "qbasic/Interpreter/CPorts.h"

#include "qbasic/Interpreter/IInterpreterState.h"
#include "qbasic/System/IGraphics.h"

namespace QBasic::Interpreter
{

namespace
{

constexpr std::int32_t PaletteIndexPort = 0x3C8;
constexpr std::int32_t PaletteDataPort = 0x3C9;

} // namespace

bool CPorts::Out(IInterpreterState& aState, std::int32_t aPort, std::int32_t aData)
{
    if (aData < 0 || aData > 255)
    {
        aState.SetError("Invalid OUT data value.");
        return false;
    }
    switch (aPort)
    {
    case PaletteIndexPort:
        aState.Graphics().SetCurrentColourIndex(aData);
        return true;
    case PaletteDataPort:
        if (!aState.Graphics().SetCurrentColourElement(aData))
        {
            aState.SetError("Invalid colour element value.");
            return false;
        }
        return true;
    default:
        aState.SetError("OUT port not implemented.");
        return false;
    }
}

} // namespace QBasic::Interpreter
