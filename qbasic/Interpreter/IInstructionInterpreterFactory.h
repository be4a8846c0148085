#pragma once

namespace QBasic::Program
{
class CAssignmentInstruction;
class CBLoadInstruction;
class CBranchInstruction;
class CDefSegInstruction;
class CExtensionCommandInstruction;
class CFileCloseInstruction;
class CFileGetInstruction;
class CFileLineInputInstruction;
class CFileOpenInstruction;
class CFilePutInstruction;
class CFileSeekInstruction;
class CForInitInstruction;
class CForInstruction;
class CForNextInstruction;
class CGraphicsLineInstruction;
class CGraphicsPutInstruction;
class CIfInstruction;
class CLoopStartInstruction;
class CMidInstruction;
class COutInstruction;
class CRedimInstruction;
class CSelectCaseInstruction;
class CSelectInstruction;
class CSubCallInstruction;
} // namespace QBasic::Program

namespace QBasic::Interpreter
{

class IInstructionInterpreter;

// Hands out the execution-state object for each kind of instruction.
// IInstruction::CreateInterpreter calls the overload of its own class.
//
// Ownership: the factory owns every object it returns; the caller never deletes
// it. The object is returned in its starting state and must stay valid, keeping
// its fields, until the instruction it was made for completes. Because a frame
// runs at most one instruction at a time (a FUNCTION called from an expression
// runs in a frame of its own), one object per instruction kind per frame,
// reused, is enough: steady-state execution then allocates nothing.
class IInstructionInterpreterFactory
{
public:
    virtual ~IInstructionInterpreterFactory() = default;

    virtual IInstructionInterpreter&
    CreateInterpreter(const Program::CAssignmentInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CBLoadInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CBranchInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CDefSegInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter&
    CreateInterpreter(const Program::CExtensionCommandInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter&
    CreateInterpreter(const Program::CFileCloseInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CFileGetInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter&
    CreateInterpreter(const Program::CFileLineInputInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CFileOpenInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CFilePutInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CFileSeekInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CForInitInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CForInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CForNextInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter&
    CreateInterpreter(const Program::CGraphicsLineInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter&
    CreateInterpreter(const Program::CGraphicsPutInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CIfInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter&
    CreateInterpreter(const Program::CLoopStartInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CMidInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::COutInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CRedimInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter&
    CreateInterpreter(const Program::CSelectCaseInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CSelectInstruction& aInstruction) = 0;
    virtual IInstructionInterpreter& CreateInterpreter(const Program::CSubCallInstruction& aInstruction) = 0;
};

} // namespace QBasic::Interpreter
