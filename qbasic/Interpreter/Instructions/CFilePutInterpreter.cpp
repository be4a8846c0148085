/*
 * Evaluates the file number, then the source as a reference, reads the bytes the source occupies
 * and writes them to the file. It works like GET with reading and writing in the other order.
 */
#include "qbasic/Interpreter/Instructions/CFilePutInterpreter.h"

namespace QBasic::Interpreter
{

bool CFilePutInterpreter::Execute(IInterpreterState& aState, bool& aBlocking)
{
    const auto& instruction = Instruction(aState);
    switch (aState.GetInstructionStage())
    {
    case 0:
        if (!aState.Expression(instruction.FileNumberExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 1:
        mFileNumber = aState.GetExpressionResult().IntegralValue();
        if (!aState.Expression(instruction.SourceExpression(), aBlocking))
        {
            return false;
        }
        [[fallthrough]];
    case 2:
    {
        const Program::CReference& source = aState.GetExpressionResult().Reference();
        const std::int32_t size = aState.ValueSize(source);
        // A negative size means ValueSize set an error, for example for a record that holds a
        // STRING.
        if (size < 0)
        {
            return false;
        }
        // Put runs only when ReadData succeeded; mData's capacity is reused by later runs.
        return aState.ReadData(source, size, mData) && aState.FileSystem().Put(mFileNumber, mData);
    }
    default:
        InvalidStage();
    }
}

} // namespace QBasic::Interpreter
