/*
 * Each overload returns this pool's member for its instruction kind and never reads the
 * instruction. The overload chosen for the instruction's type is the whole selection, and the same
 * object comes back on every call, so nothing is allocated or reset here.
 */
#include "qbasic/Interpreter/CInstructionInterpreterPool.h"

namespace QBasic::Interpreter
{

// The reference returned lives as long as the pool, not as long as the instruction it is used for.
IInstructionInterpreter&
CInstructionInterpreterPool::CreateInterpreter(const Program::CAssignmentInstruction&)
{
    return mAssignment;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CBLoadInstruction&)
{
    return mBLoad;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CBranchInstruction&)
{
    return mBranch;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CDefSegInstruction&)
{
    return mDefSeg;
}

// Every extension command shares this one interpreter; nothing here looks at which command the
// instruction holds.
IInstructionInterpreter&
CInstructionInterpreterPool::CreateInterpreter(const Program::CExtensionCommandInstruction&)
{
    return mExtensionCommand;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CFileCloseInstruction&)
{
    return mFileClose;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CFileGetInstruction&)
{
    return mFileGet;
}

IInstructionInterpreter&
CInstructionInterpreterPool::CreateInterpreter(const Program::CFileLineInputInstruction&)
{
    return mFileLineInput;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CFileOpenInstruction&)
{
    return mFileOpen;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CFilePutInstruction&)
{
    return mFilePut;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CFileSeekInstruction&)
{
    return mFileSeek;
}

// CForInitInstruction, CForInstruction and CForNextInstruction each get a distinct member, one per
// type, so these three instruction kinds never share an object.
IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CForInitInstruction&)
{
    return mForInit;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CForInstruction&)
{
    return mFor;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CForNextInstruction&)
{
    return mForNext;
}

IInstructionInterpreter&
CInstructionInterpreterPool::CreateInterpreter(const Program::CGraphicsLineInstruction&)
{
    return mGraphicsLine;
}

IInstructionInterpreter&
CInstructionInterpreterPool::CreateInterpreter(const Program::CGraphicsPutInstruction&)
{
    return mGraphicsPut;
}

// An IF instruction gets the same member each time, even when IF instructions follow one another
// in the frame.
IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CIfInstruction&)
{
    return mIf;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CLoopStartInstruction&)
{
    return mLoopStart;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CMidInstruction&)
{
    return mMid;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::COutInstruction&)
{
    return mOut;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CRedimInstruction&)
{
    return mRedim;
}

// CSelectCaseInstruction and CSelectInstruction likewise get separate members rather than one
// shared object.
IInstructionInterpreter&
CInstructionInterpreterPool::CreateInterpreter(const Program::CSelectCaseInstruction&)
{
    return mSelectCase;
}

IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CSelectInstruction&)
{
    return mSelect;
}

// Every SUB call instruction of the frame returns this same member, however many calls the
// procedure makes.
IInstructionInterpreter& CInstructionInterpreterPool::CreateInterpreter(const Program::CSubCallInstruction&)
{
    return mSubCall;
}

} // namespace QBasic::Interpreter
