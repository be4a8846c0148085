#include "qbasic/Interpreter/Instructions/COutInterpreter.h"

namespace QBasic::Interpreter
{

namespace
{

constexpr std::int32_t PaletteIndexPort = 0x3C8;
constexpr std::int32_t PaletteDataPort = 0x3C9;

} // namespace

bool COutInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.PortExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        mPort = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.DataExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
    {
        const std::int32_t data = aState.GetExpressionResult().IntegralValue();
        if (data < 0 || data > 255)
        {
            aState.SetError("Invalid OUT data value.");
            return false;
        }
        switch (mPort)
        {
        case PaletteIndexPort:
            aState.Graphics().SetCurrentColourIndex(data);
            return true;
        case PaletteDataPort:
            if (!aState.Graphics().SetCurrentColourElement(data))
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
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
