/*
 * Declares the factory of one frame's instruction interpreters: each instruction kind of
 * IInstructionInterpreterFactory has an overload that returns a member of the matching interpreter
 * type. The pool holds all its interpreters by value, so they are all built with it, and handing
 * one out never allocates. The references handed out stay valid while the pool exists.
 */
#pragma once

#include "qbasic/Interpreter/IInstructionInterpreterFactory.h"
#include "qbasic/Interpreter/Instructions/CAssignmentInterpreter.h"
#include "qbasic/Interpreter/Instructions/CBLoadInterpreter.h"
#include "qbasic/Interpreter/Instructions/CBranchInterpreter.h"
#include "qbasic/Interpreter/Instructions/CDefSegInterpreter.h"
#include "qbasic/Interpreter/Instructions/CExtensionCommandInterpreter.h"
#include "qbasic/Interpreter/Instructions/CFileCloseInterpreter.h"
#include "qbasic/Interpreter/Instructions/CFileGetInterpreter.h"
#include "qbasic/Interpreter/Instructions/CFileLineInputInterpreter.h"
#include "qbasic/Interpreter/Instructions/CFileOpenInterpreter.h"
#include "qbasic/Interpreter/Instructions/CFilePutInterpreter.h"
#include "qbasic/Interpreter/Instructions/CFileSeekInterpreter.h"
#include "qbasic/Interpreter/Instructions/CForInitInterpreter.h"
#include "qbasic/Interpreter/Instructions/CForInterpreter.h"
#include "qbasic/Interpreter/Instructions/CForNextInterpreter.h"
#include "qbasic/Interpreter/Instructions/CGraphicsLineInterpreter.h"
#include "qbasic/Interpreter/Instructions/CGraphicsPutInterpreter.h"
#include "qbasic/Interpreter/Instructions/CIfInterpreter.h"
#include "qbasic/Interpreter/Instructions/CLoopStartInterpreter.h"
#include "qbasic/Interpreter/Instructions/CMidInterpreter.h"
#include "qbasic/Interpreter/Instructions/COutInterpreter.h"
#include "qbasic/Interpreter/Instructions/CRedimInterpreter.h"
#include "qbasic/Interpreter/Instructions/CSelectCaseInterpreter.h"
#include "qbasic/Interpreter/Instructions/CSelectInterpreter.h"
#include "qbasic/Interpreter/Instructions/CSubCallInterpreter.h"

namespace QBasic::Interpreter
{

// The instruction interpreters of one frame: one object per instruction kind, reused. A frame
// runs one instruction at a time and each interpreter sets up its own fields when it starts
// (stage 0), so handing out the same object again is all a new instruction needs.
class CInstructionInterpreterPool final : public IInstructionInterpreterFactory
{
public:
    // The parameter only picks the overload; the definitions never read it.
    IInstructionInterpreter& CreateInterpreter(const Program::CAssignmentInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CBLoadInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CBranchInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CDefSegInstruction& aInstruction) override;
    IInstructionInterpreter&
    CreateInterpreter(const Program::CExtensionCommandInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CFileCloseInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CFileGetInstruction& aInstruction) override;
    IInstructionInterpreter&
    CreateInterpreter(const Program::CFileLineInputInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CFileOpenInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CFilePutInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CFileSeekInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CForInitInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CForInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CForNextInstruction& aInstruction) override;
    IInstructionInterpreter&
    CreateInterpreter(const Program::CGraphicsLineInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CGraphicsPutInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CIfInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CLoopStartInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CMidInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::COutInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CRedimInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CSelectCaseInstruction& aInstruction) override;
    IInstructionInterpreter& CreateInterpreter(const Program::CSelectInstruction& aInstruction) override;
    // Each override returns one member below, so an instruction kind added to the factory needs
    // both an override here and a member for it to return.
    IInstructionInterpreter& CreateInterpreter(const Program::CSubCallInstruction& aInstruction) override;

private:
    // Default-constructed when the pool is; between instructions, each member holds whatever its
    // last instruction left in it.
    CAssignmentInterpreter mAssignment;
    CBLoadInterpreter mBLoad;
    CBranchInterpreter mBranch;
    CDefSegInterpreter mDefSeg;
    CExtensionCommandInterpreter mExtensionCommand;
    CFileCloseInterpreter mFileClose;
    CFileGetInterpreter mFileGet;
    CFileLineInputInterpreter mFileLineInput;
    CFileOpenInterpreter mFileOpen;
    CFilePutInterpreter mFilePut;
    CFileSeekInterpreter mFileSeek;
    // The FOR family has three separate interpreters, one per instruction type, so a FOR and its
    // NEXT never share an object.
    CForInitInterpreter mForInit;
    CForInterpreter mFor;
    CForNextInterpreter mForNext;
    CGraphicsLineInterpreter mGraphicsLine;
    CGraphicsPutInterpreter mGraphicsPut;
    CIfInterpreter mIf;
    CLoopStartInterpreter mLoopStart;
    CMidInterpreter mMid;
    COutInterpreter mOut;
    CRedimInterpreter mRedim;
    // SELECT and its CASE instructions likewise each have an object of their own.
    CSelectCaseInterpreter mSelectCase;
    CSelectInterpreter mSelect;
    CSubCallInterpreter mSubCall;
};

} // namespace QBasic::Interpreter
