/*
 * Evaluates the file name, decodes it from code page 437 into a path string, loads the file's
 * bytes through the file system and writes them into the DEF SEG variable.
 */
#include "qbasic/Interpreter/Instructions/CBLoadInterpreter.h"

#include "qbasic/CCP437Encoder.h"

namespace QBasic::Interpreter
{

bool CBLoadInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.FileNameExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
    {
        const std::string path = CCP437Encoder().Decode(aState.GetExpressionResult().StringValue());
        CByteString data;
        // WriteData runs only when BLoad succeeded; the buffer is local because nothing outlives
        // this stage.
        return aState.FileSystem().BLoad(path, data) && aState.WriteData(data);
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
