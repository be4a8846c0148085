/*
 * Lowers one procedure's instruction list into the flat operations of a CCompiledProcedure.
 * Compile walks the instructions in order, records where each one's code starts, and hands each to
 * Instruction, which emits operations for its expressions and then one operation that consumes
 * them. Expressions are compiled by Units, which also keeps a compile-time stack of operand kinds.
 * That stack picks a typed operation when both kinds are known numbers or strings, and a generic
 * one otherwise. Every Emit updates the operand depth and the procedure's maximum. Jumps between
 * instructions carry instruction indices until all code exists, then Compile patches them to
 * offsets and hands the code to CFusion.
 */
#include "qbasic/Interpreter/Machine/CCompiler.h"

#include "qbasic/Interpreter/Machine/CFusion.h"
#include "qbasic/Program/CProcedureInfo.h"
#include "qbasic/Program/Expressions/CBinaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CBuiltinFunctionUnit.h"
#include "qbasic/Program/Expressions/CUnaryOperatorUnit.h"
#include "qbasic/Program/Expressions/CUserFunctionUnit.h"
#include "qbasic/Program/Expressions/CValueUnit.h"
#include "qbasic/Program/Expressions/CVariableUnit.h"
#include "qbasic/Program/Expressions/SBuiltinFunctionInfo.h"
#include "qbasic/Program/Instructions/CAssignmentInstruction.h"
#include "qbasic/Program/Instructions/CBLoadInstruction.h"
#include "qbasic/Program/Instructions/CBranchInstruction.h"
#include "qbasic/Program/Instructions/CDefSegInstruction.h"
#include "qbasic/Program/Instructions/CExtensionCommandInstruction.h"
#include "qbasic/Program/Instructions/CFileCloseInstruction.h"
#include "qbasic/Program/Instructions/CFileGetInstruction.h"
#include "qbasic/Program/Instructions/CFileLineInputInstruction.h"
#include "qbasic/Program/Instructions/CFileOpenInstruction.h"
#include "qbasic/Program/Instructions/CFilePutInstruction.h"
#include "qbasic/Program/Instructions/CFileSeekInstruction.h"
#include "qbasic/Program/Instructions/CForInitInstruction.h"
#include "qbasic/Program/Instructions/CForInstruction.h"
#include "qbasic/Program/Instructions/CForNextInstruction.h"
#include "qbasic/Program/Instructions/CGraphicsLineInstruction.h"
#include "qbasic/Program/Instructions/CGraphicsPutInstruction.h"
#include "qbasic/Program/Instructions/CIfInstruction.h"
#include "qbasic/Program/Instructions/CLoopStartInstruction.h"
#include "qbasic/Program/Instructions/CMidInstruction.h"
#include "qbasic/Program/Instructions/COutInstruction.h"
#include "qbasic/Program/Instructions/CRedimInstruction.h"
#include "qbasic/Program/Instructions/CSelectCaseInstruction.h"
#include "qbasic/Program/Instructions/CSelectInstruction.h"
#include "qbasic/Program/Instructions/CSubCallInstruction.h"
#include "util/Contracts.h"

#include <limits>

namespace QBasic::Interpreter::Machine
{

using Program::CExpression;
using Program::CValue;
using Program::CVariableUnit;
using Program::EBinaryOperator;
using Program::EBuiltinFunction;
using Program::EInstructionKind;
using Program::EPrimitiveType;
using Program::EUnaryOperator;
using Program::EUnitType;

namespace
{

constexpr EPrimitiveType Integer = EPrimitiveType::Integer;
constexpr EPrimitiveType Long = EPrimitiveType::Long;
constexpr EPrimitiveType Single = EPrimitiveType::Single;
constexpr EPrimitiveType String = EPrimitiveType::String;

// False for an empty optional, where the kind is unknown at compile time; callers then fall back
// to a generic operation.
bool IsNumber(std::optional<EPrimitiveType> aKind)
{
    return aKind && Program::IsNumericType(*aKind);
}

// Like IsNumber, but only INTEGER and LONG pass; an unknown kind never does.
bool IsIntegral(std::optional<EPrimitiveType> aKind)
{
    return aKind && Program::IsIntegralType(*aKind);
}

// The typed operation of an arithmetic operator in its computing kind, or Nop for none.
EOpcode Arithmetic(EBinaryOperator aOperator, EPrimitiveType aKind)
{
    // aKind is the operator's result kind, chosen by Binary. Any kind other than INTEGER or LONG
    // selects the SINGLE routine; for example, Add with LONG gives AddLong. Modulo, And, Or, Xor
    // and Power give Nop, and Binary then tries Bitwise.
    switch (aOperator)
    {
    case EBinaryOperator::Add:
        return aKind == Integer ? EOpcode::AddInteger : aKind == Long ? EOpcode::AddLong : EOpcode::AddSingle;
    case EBinaryOperator::Subtract:
        return aKind == Integer ? EOpcode::SubtractInteger
                                : aKind == Long ? EOpcode::SubtractLong : EOpcode::SubtractSingle;
    case EBinaryOperator::Multiply:
        return aKind == Integer ? EOpcode::MultiplyInteger
                                : aKind == Long ? EOpcode::MultiplyLong : EOpcode::MultiplySingle;
    case EBinaryOperator::Divide:
    case EBinaryOperator::IntegerDivide:
        // A SINGLE division is one routine for / and \, as the dialect has it.
        return aKind == Integer ? EOpcode::IntegerDivideInteger
                                : aKind == Long ? EOpcode::IntegerDivideLong : EOpcode::DivideSingle;
    default:
        return EOpcode::Nop;
    }
}

EOpcode Bitwise(EBinaryOperator aOperator, EPrimitiveType aKind)
{
    // Reached only when Arithmetic gave Nop, the operator is not Power, and both operands and the
    // result are INTEGER or LONG. Any kind that is not INTEGER makes Modulo use ModuloLong, and
    // any operator not listed falls to Xor.
    switch (aOperator)
    {
    case EBinaryOperator::Modulo:
        return aKind == Integer ? EOpcode::ModuloInteger : EOpcode::ModuloLong;
    case EBinaryOperator::And:
        return EOpcode::And;
    case EBinaryOperator::Or:
        return EOpcode::Or;
    default:
        return EOpcode::Xor;
    }
}

// The comparison of two numbers compared as aKind; INTEGER and LONG share the 32-bit ones.
EOpcode Comparison(EBinaryOperator aOperator, EPrimitiveType aKind)
{
    // Only SINGLE gets its own routines; INTEGER and LONG both map to the *Number operations.
    const bool single = aKind == Single;
    switch (aOperator)
    {
    case EBinaryOperator::Equal:
        return single ? EOpcode::EqualSingle : EOpcode::EqualNumber;
    case EBinaryOperator::NotEqual:
        return single ? EOpcode::NotEqualSingle : EOpcode::NotEqualNumber;
    case EBinaryOperator::Less:
        return single ? EOpcode::LessSingle : EOpcode::LessNumber;
    case EBinaryOperator::LessOrEqual:
        return single ? EOpcode::LessOrEqualSingle : EOpcode::LessOrEqualNumber;
    case EBinaryOperator::Greater:
        return single ? EOpcode::GreaterSingle : EOpcode::GreaterNumber;
    // Callers pass only operators that IsComparison accepts, so the default case here stands for
    // GreaterOrEqual.
    default:
        return single ? EOpcode::GreaterOrEqualSingle : EOpcode::GreaterOrEqualNumber;
    }
}

bool IsComparison(EBinaryOperator aOperator)
{
    // This test assumes every comparison operator's enumerator lies between Equal and
    // GreaterOrEqual. A comparison declared outside that run would be compiled as arithmetic.
    return aOperator >= EBinaryOperator::Equal && aOperator <= EBinaryOperator::GreaterOrEqual;
}


// 1 in the loop variable's kind: the step of a FOR without STEP.
CValue One(EPrimitiveType aKind)
{
    return aKind == Single ? CValue::Single(1.0f) : CValue::Integral(aKind, 1);
}

// An unchecked downcast. Each caller chooses TInstruction from the Kind() it has just switched on,
// so the two must stay in step.
template <class TInstruction> const TInstruction& As(const Program::IInstruction& aInstruction)
{
    return static_cast<const TInstruction&>(aInstruction);
}

} // namespace

// Jumps are emitted with placeholder targets and listed in mJumps as instruction indices. They are
// patched only after the closing End or Return exists, because a jump to the end needs that
// operation's offset.
CCompiledProcedure CCompiler::Compile(const Program::CProgram& aProgram, const Program::CProcedure& aProcedure)
{
    CCompiledProcedure code(aProcedure);
    CCompiler compiler(aProgram, code);
    const auto& instructions = aProcedure.Instructions();
    code.mInstructionStarts.reserve(instructions.size());
    for (std::size_t index = 0; index < instructions.size(); ++index)
    {
        // The offset this instruction's code will start at, taken before any of its operations are
        // emitted.
        const auto start = static_cast<std::int32_t>(code.mCode.size());
        code.mInstructionStarts.push_back(start);
        compiler.Instruction(*instructions[index], static_cast<std::int32_t>(index));
        if (static_cast<std::int32_t>(code.mCode.size()) == start)
        {
            // Every instruction keeps a place of its own: errors and breakpoints find it there.
            compiler.Emit(SOperation::Plain(EOpcode::Nop));
        }
        // Every operand an instruction pushes must be consumed by its own last operation. Operands
        // left behind would unbalance the depth count and leave stray values between instructions.
        Util::Require(compiler.mDepth == 0, "an instruction leaves no operands behind");
    }
    const auto end = static_cast<std::int32_t>(code.mCode.size());
    // The main code closes with End and every SUB or FUNCTION with Return, both at offset end.
    const EOpcode last = &aProcedure == &aProgram.MainProcedure() ? EOpcode::End : EOpcode::Return;
    compiler.Emit(SOperation::Plain(last));
    // A target equal to the instruction count means one past the last instruction. With three
    // instructions, a target of 3 lands at end, the closing End or Return; any other target lands
    // at InstructionStart of that index.
    for (const auto& [operation, target] : compiler.mJumps)
    {
        SOperation& jump = code.mCode[operation];
        // Only an unconditional Jump is turned into the closing operation itself. A conditional
        // jump to the end keeps its opcode and gets end as its target.
        if (target == static_cast<std::int32_t>(instructions.size()) && jump.mOpcode == EOpcode::Jump)
        {
            // A jump to the end ends right there: the ELSE of an IF that ends a FUNCTION.
            // It repeats nothing, so it needs no share of the budget either.
            jump.mOpcode = last;
            continue;
        }
        jump.mA =
            target == static_cast<std::int32_t>(instructions.size()) ? end : code.InstructionStart(target);
    }
    // Fusion runs last, over code whose jump targets are already offsets, and receives the
    // instruction starts and constants alongside it.
    CFusion::Fuse(code.mCode, code.mInstructionStarts, code.mConstants);
    return code;
}

// Slots below mParameterCount belong to the procedure's arguments; Place relies on this to tell
// parameters from locals.
CCompiler::CCompiler(const Program::CProgram& aProgram, CCompiledProcedure& aCode)
    : mProgram(aProgram), mCode(aCode),
      mParameterCount(static_cast<std::int32_t>(aCode.Procedure().ArgumentVariables().size()))
{
}

// Each case emits one instruction's code. Jump targets start as -1 and are recorded through
// EmitJump, and an instruction kind with no case emits nothing, for which Compile adds a Nop.
void CCompiler::Instruction(const Program::IInstruction& aInstruction, std::int32_t aIndex)
{
    switch (aInstruction.Kind())
    {
    case EInstructionKind::Assignment:
        Assignment(aInstruction, aIndex);
        break;
    case EInstructionKind::Branch:
        // GOTO-like branch: an unconditional jump to the instruction the branch names.
        EmitJump(SOperation::Jump(EOpcode::Jump, -1),
                 As<Program::CBranchInstruction>(aInstruction).GetNextInstruction());
        break;
    case EInstructionKind::If:
    {
        const auto& instruction = As<Program::CIfInstruction>(aInstruction);
        // The condition leaves one value. When it is zero, control goes to GetNextInstruction;
        // otherwise it falls into the instruction that follows.
        Condition(instruction.GetConditionExpression());
        EmitJump(SOperation::Jump(EOpcode::JumpIfZero, -1), instruction.GetNextInstruction());
        break;
    }
    case EInstructionKind::LoopStart:
    {
        const auto& instruction = As<Program::CLoopStartInstruction>(aInstruction);
        // A loop start with no condition jumps to its next instruction only when the Until flag is
        // set; otherwise it emits nothing and simply falls through.
        if (instruction.GetExpression() == nullptr)
        {
            if (instruction.GetUntil())
            {
                EmitJump(SOperation::Jump(EOpcode::Jump, -1), instruction.GetNextInstruction());
            }
            break;
        }
        Condition(*instruction.GetExpression());
        // UNTIL leaves the loop when its condition holds (non-zero), WHILE when it fails (zero).
        EmitJump(SOperation::Jump(instruction.GetUntil() ? EOpcode::JumpIfNotZero : EOpcode::JumpIfZero, -1),
                 instruction.GetNextInstruction());
        break;
    }
    case EInstructionKind::ForInit:
        ForInit(aInstruction);
        break;
    case EInstructionKind::For:
    {
        const auto& instruction = As<Program::CForInstruction>(aInstruction);
        // An empty SLoopLocal carries a negative slot, which selects the generic ForTest. A
        // numeric local loop variable gets the faster test that works on its slot directly, with a
        // SINGLE variant.
        const auto [local, kind] = LoopLocal(aIndex);
        const EOpcode test = local < 0        ? EOpcode::ForTest
                             : kind == Single ? EOpcode::ForTestLocalSingle
                                              : EOpcode::ForTestLocal;
        EmitJump(SOperation::Loop(test, -1, instruction.GetStackOffset(), local),
                 instruction.GetNextInstruction());
        break;
    }
    case EInstructionKind::ForNext:
    {
        // The loop head's test is taken here as well, so a round goes on in the body just after
        // the head, or falls out of the loop: the head runs once per loop, not once per round.
        const auto& instruction = As<Program::CForNextInstruction>(aInstruction);
        // The loop local is looked up through the head's index, so the head and its NEXT always
        // agree on which operation family they use.
        const auto [local, kind] = LoopLocal(instruction.GetStartInstruction());
        const EOpcode next = local < 0        ? EOpcode::ForNext
                             : kind == Single ? EOpcode::ForNextLocalSingle
                                              : EOpcode::ForNextLocal;
        EmitJump(SOperation::Loop(next, -1, instruction.GetStackOffset(), local),
                 instruction.GetStartInstruction() + 1);
        break;
    }
    case EInstructionKind::Select:
    {
        const auto& instruction = As<Program::CSelectInstruction>(aInstruction);
        Expression(instruction.GetExpression());
        // The SELECT value is stored in the scratch slot at the instruction's stack offset, where
        // each CASE line's tests read it.
        Emit(SOperation::Scratch(EOpcode::SetScratch, instruction.GetStackOffset()));
        break;
    }
    case EInstructionKind::SelectCase:
        SelectCase(aInstruction);
        break;
    case EInstructionKind::SubCall:
    {
        const auto& instruction = As<Program::CSubCallInstruction>(aInstruction);
        // Arguments are pushed in the order written; the call operation carries the procedure
        // index and how many operands it consumes.
        for (const auto& argument : instruction.GetArguments())
        {
            Expression(*argument);
        }
        const auto count = static_cast<std::int32_t>(instruction.GetArguments().size());
        Emit(SOperation::Call(EOpcode::CallSub, instruction.ProcedureIndex(), count));
        break;
    }
    case EInstructionKind::BLoad:
        // Statements without their own operation push their operands and end with one Statement
        // operation. That operation carries the instruction's index and the operand count, so the
        // evaluator can reach the instruction itself.
        Statement(aIndex, {&As<Program::CBLoadInstruction>(aInstruction).FileNameExpression()});
        break;
    case EInstructionKind::DefSeg:
    {
        const CExpression* address = As<Program::CDefSegInstruction>(aInstruction).AddressExpression();
        if (address == nullptr)
        {
            // DEF SEG without an address compiles to a Statement with no operands.
            Statement(aIndex, {});
        }
        else
        {
            Statement(aIndex, {address});
        }
        break;
    }
    case EInstructionKind::ExtensionCommand:
        Statement(aIndex, As<Program::CExtensionCommandInstruction>(aInstruction).Arguments());
        break;
    case EInstructionKind::FileClose:
        Statement(aIndex, {&As<Program::CFileCloseInstruction>(aInstruction).FileNumberExpression()});
        break;
    case EInstructionKind::FileGet:
    {
        const auto& instruction = As<Program::CFileGetInstruction>(aInstruction);
        Statement(aIndex, {&instruction.FileNumberExpression(), &instruction.TargetExpression()});
        break;
    }
    case EInstructionKind::FileLineInput:
    {
        const auto& instruction = As<Program::CFileLineInputInstruction>(aInstruction);
        Statement(aIndex, {&instruction.FileNumberExpression(), &instruction.TargetExpression()});
        break;
    }
    case EInstructionKind::FileOpen:
    {
        const auto& instruction = As<Program::CFileOpenInstruction>(aInstruction);
        Statement(aIndex, {&instruction.PathExpression(), &instruction.NumberExpression()});
        break;
    }
    case EInstructionKind::FilePut:
    {
        const auto& instruction = As<Program::CFilePutInstruction>(aInstruction);
        Statement(aIndex, {&instruction.FileNumberExpression(), &instruction.SourceExpression()});
        break;
    }
    case EInstructionKind::FileSeek:
    {
        const auto& instruction = As<Program::CFileSeekInstruction>(aInstruction);
        Statement(aIndex, {&instruction.NumberExpression(), &instruction.PositionExpression()});
        break;
    }
    case EInstructionKind::GraphicsLine:
    {
        const auto& instruction = As<Program::CGraphicsLineInstruction>(aInstruction);
        Statement(aIndex, {&instruction.X0Expression(), &instruction.Y0Expression(), &instruction.X1Expression(),
                           &instruction.Y1Expression(), &instruction.ColourExpression()});
        break;
    }
    case EInstructionKind::GraphicsPut:
    {
        const auto& instruction = As<Program::CGraphicsPutInstruction>(aInstruction);
        Statement(aIndex, {&instruction.XExpression(), &instruction.YExpression(), &instruction.ImageExpression()});
        break;
    }
    case EInstructionKind::Mid:
    {
        const auto& instruction = As<Program::CMidInstruction>(aInstruction);
        Statement(aIndex,
                  {&instruction.TargetExpression(), &instruction.StartExpression(), &instruction.Expression()});
        break;
    }
    case EInstructionKind::Out:
    {
        const auto& instruction = As<Program::COutInstruction>(aInstruction);
        Statement(aIndex, {&instruction.PortExpression(), &instruction.DataExpression()});
        break;
    }
    case EInstructionKind::Redim:
        Statement(aIndex, {&As<Program::CRedimInstruction>(aInstruction).SubscriptExpression()});
        break;
    }
}

void CCompiler::Assignment(const Program::IInstruction& aInstruction, std::int32_t aIndex)
{
    const auto& instruction = As<Program::CAssignmentInstruction>(aInstruction);
    // A binary copy is left to the general statement path, with the target pushed before the
    // value.
    if (instruction.BinaryCopy())
    {
        Statement(aIndex, {&instruction.TargetExpression(), &instruction.Expression()});
        return;
    }
    // The target's subscripts, then the value; the target's slot is found when the value is
    // stored, so a failing value is reported before a bad subscript of its target.
    const CVariableUnit& target = instruction.TargetExpression().Units().front()->AsVariable();
    for (const auto& subscript : target.Subscripts())
    {
        Expression(*subscript);
    }
    const SKind kind = Expression(instruction.Expression());
    const auto count = static_cast<std::int32_t>(target.Subscripts().size());
    // A number stored into a variable of its own kind replaces a number: nothing to release.
    const bool number = IsNumber(kind) && target.TargetType().Type() == Program::EType::Primitive &&
                        target.TargetType().PrimitiveType() == *kind;
    switch (Place(target))
    {
    // Element stores carry the subscript count they pop. Parameter stores carry a variable index
    // along with the slot and record offset, and Other goes through the variable table alone.
    case EPlace::Local:
        Emit(SOperation::Slot(number ? EOpcode::StoreLocalNumber : EOpcode::StoreLocal, target.Name().Slot(),
                              target.RecordOffset()));
        break;
    case EPlace::Shared:
        Emit(SOperation::Slot(number ? EOpcode::StoreSharedNumber : EOpcode::StoreShared, target.Name().Slot(),
                              target.RecordOffset()));
        break;
    case EPlace::LocalElement:
        Emit(SOperation::Element(EOpcode::StoreLocalElement, target.Name().Slot(), target.RecordOffset(), count));
        break;
    case EPlace::SharedElement:
        Emit(SOperation::Element(EOpcode::StoreSharedElement, target.Name().Slot(), target.RecordOffset(), count));
        break;
    case EPlace::Result:
        Emit(SOperation::Plain(number ? EOpcode::StoreResultNumber : EOpcode::StoreResult));
        break;
    case EPlace::Parameter:
        Emit(SOperation::Parameter(EOpcode::StoreParameter, VariableIndex(target), target.Name().Slot(),
                                   target.RecordOffset()));
        break;
    case EPlace::Other:
        Emit(SOperation::Unit(EOpcode::StoreVariable, VariableIndex(target), count));
        break;
    }
}

void CCompiler::ForInit(const Program::IInstruction& aInstruction)
{
    const auto& instruction = As<Program::CForInitInstruction>(aInstruction);
    // The loop uses three scratch slots from this offset: the variable's reference, then the end
    // value, then the step.
    const std::int32_t slots = instruction.GetStackOffset();
    // The loop variable's Reference, the start value assigned through it, the end, the step.
    Expression(instruction.TargetExpression());
    Emit(SOperation::Scratch(EOpcode::SetScratch, slots));
    Expression(instruction.GetStartExpression());
    Emit(SOperation::Scratch(EOpcode::AssignScratchTarget, slots));
    Expression(instruction.GetEndExpression());
    Emit(SOperation::Scratch(EOpcode::SetScratch, slots + 1));
    if (instruction.GetStepExpression() != nullptr)
    {
        Expression(*instruction.GetStepExpression());
        Emit(SOperation::Scratch(EOpcode::SetForStep, slots + 2));
        return;
    }
    const CVariableUnit& target = instruction.TargetExpression().Units().front()->AsVariable();
    // Without STEP, a constant 1 of the variable's type is stored. An INTEGER loop variable, for
    // example, gets CValue::Integral(Integer, 1) in slot slots + 2, plain SetScratch being used
    // rather than SetForStep.
    Emit(SOperation::Constant(Constant(One(target.TargetType().PrimitiveType()))));
    Emit(SOperation::Scratch(EOpcode::SetScratch, slots + 2));
}

// Returns an empty result unless the loop variable is a numeric primitive in a local slot with
// record offset 0. Anything else, such as a shared variable, a parameter or a record field, uses
// the generic loop operations.
CCompiler::SLoopLocal CCompiler::LoopLocal(std::int32_t aHead) const
{
    // The FOR head follows the FOR's first instruction, which names the loop variable.
    const auto& instructions = mCode.Procedure().Instructions();
    // The aHead < 1 check keeps the lookup from reading before the first instruction; a head at
    // index 0 has no initialising instruction.
    if (aHead < 1 || instructions[static_cast<std::size_t>(aHead - 1)]->Kind() != EInstructionKind::ForInit)
    {
        return {};
    }
    const auto& init = As<Program::CForInitInstruction>(*instructions[static_cast<std::size_t>(aHead - 1)]);
    const CVariableUnit& variable = init.TargetExpression().Units().front()->AsVariable();
    const Program::CType& type = variable.TargetType();
    if (type.Type() != Program::EType::Primitive || !Program::IsNumericType(type.PrimitiveType()) ||
        Place(variable) != EPlace::Local || variable.RecordOffset() != 0)
    {
        return {};
    }
    return {variable.Name().Slot(), type.PrimitiveType()};
}

void CCompiler::SelectCase(const Program::IInstruction& aInstruction)
{
    // Each entry compares the SELECT value with its value; a match goes on into the case's
    // statements, which follow this instruction, and when no entry matches the code jumps to
    // the next CASE line. A range matches when both of its bounds do.
    const auto& instruction = As<Program::CSelectCaseInstruction>(aInstruction);
    // Each test field holds the comparison operator as an integer and the scratch slot that holds
    // the SELECT value.
    const std::int32_t slot = instruction.GetStackOffset();
    std::vector<std::size_t> matches;
    // These jumps target offsets inside this same instruction, so they are patched here directly
    // with no entry in mJumps. For CASE 1 TO 5, 9 the code is: 1, >= test, JumpIfZero to X, 5, <=
    // test, JumpIfNotZero to M; X: 9, = test, JumpIfNotZero to M; then a Jump to the next CASE
    // line; M is the first operation after that Jump.
    for (const Program::CSelectCase& entry : instruction.GetCases())
    {
        Expression(entry.GetExpression());
        switch (entry.GetType())
        {
        case Program::ECaseType::Normal:
            Emit(SOperation::CaseTest(static_cast<std::int32_t>(EBinaryOperator::Equal), slot));
            break;
        case Program::ECaseType::Is:
            Emit(SOperation::CaseTest(static_cast<std::int32_t>(Program::ComparisonOf(entry.GetOperator())), slot));
            break;
        case Program::ECaseType::Range:
        {
            Emit(SOperation::CaseTest(static_cast<std::int32_t>(EBinaryOperator::GreaterOrEqual), slot));
            // When the value is below the range, this jump skips the upper-bound test and goes on
            // to the next entry's code.
            const std::size_t belowRange = mCode.mCode.size();
            Emit(SOperation::Jump(EOpcode::JumpIfZero, 0));
            Expression(entry.GetEndExpression());
            Emit(SOperation::CaseTest(static_cast<std::int32_t>(EBinaryOperator::LessOrEqual), slot));
            matches.push_back(mCode.mCode.size());
            Emit(SOperation::Jump(EOpcode::JumpIfNotZero, 0));
            mCode.mCode[belowRange].mA = static_cast<std::int32_t>(mCode.mCode.size());
            continue;
        }
        }
        matches.push_back(mCode.mCode.size());
        Emit(SOperation::Jump(EOpcode::JumpIfNotZero, 0));
    }
    // No entry matched, so control goes to the next CASE line as an instruction-level jump.
    EmitJump(SOperation::Jump(EOpcode::Jump, -1), instruction.GetNextInstruction());
    for (const std::size_t match : matches)
    {
        // Every match jump is patched to the offset just past the final Jump, which is where the
        // next instruction, the case's statements, begins.
        mCode.mCode[match].mA = static_cast<std::int32_t>(mCode.mCode.size());
    }
}

void CCompiler::Statement(std::int32_t aIndex, std::initializer_list<const CExpression*> aOperands)
{
    for (const CExpression* operand : aOperands)
    {
        Expression(*operand);
    }
    const auto count = static_cast<std::int32_t>(aOperands.size());
    Emit(SOperation::Statement(aIndex, count));
}

// The same as the list overload, for operands held in a vector of expression pointers.
void CCompiler::Statement(std::int32_t aIndex, const std::vector<Program::CExpressionPtr>& aOperands)
{
    for (const auto& operand : aOperands)
    {
        Expression(*operand);
    }
    const auto count = static_cast<std::int32_t>(aOperands.size());
    Emit(SOperation::Statement(aIndex, count));
}

CCompiler::SKind CCompiler::Expression(const CExpression& aExpression)
{
    // References and array references are passed on unconverted. Any other kind, including an
    // unknown one, is converted to the expression's declared result type; an INTEGER result in a
    // LONG expression, for example, gets IntegerToLong.
    const SKind kind = Units(aExpression, 0);
    if (kind == EPrimitiveType::Reference || kind == EPrimitiveType::ArrayReference ||
        kind == aExpression.ResultType())
    {
        return kind;
    }
    Convert(kind, aExpression.ResultType(), 0);
    return aExpression.ResultType();
}

void CCompiler::Condition(const CExpression& aExpression)
{
    // The jumps test the operand's bits, and the SINGLE -0 has a bit set: a SINGLE condition
    // is compared with 0 as a number first.
    if (Expression(aExpression) == Single)
    {
        Emit(SOperation::Constant(Constant(CValue::Single(0.0f))));
        Emit(SOperation::Plain(EOpcode::NotEqualSingle));
    }
}

CCompiler::SKind CCompiler::Units(const CExpression& aExpression, std::size_t aFirst)
{
    // The kinds of the operands on the stack, as the units below push and pop them.
    std::vector<SKind> kinds;
    // Units are taken from the last one back to aFirst. Each unit's operands are already on the
    // stack when it is reached, and the left operand of a binary operator ends up on top.
    const auto& units = aExpression.Units();
    for (std::size_t index = units.size(); index-- > aFirst;)
    {
        const Program::CUnit& unit = *units[index];
        switch (unit.UnitType())
        {
        case EUnitType::Value:
        {
            const CValue& value = unit.AsValue().Value();
            Emit(SOperation::Constant(Constant(value)));
            kinds.push_back(value.Type());
            break;
        }
        case EUnitType::Variable:
            kinds.push_back(Variable(unit.AsVariable()));
            break;
        case EUnitType::BinaryOperator:
        {
            const auto& binary = unit.AsBinaryOperator();
            // The top kind is the left operand (depth 0) and the one beneath it the right (depth
            // 1), matching the depths Binary converts at.
            const SKind left = kinds.back();
            kinds.pop_back();
            kinds.back() = Binary(binary.Operator(), binary.ResultType(), left, kinds.back());
            break;
        }
        case EUnitType::UnaryOperator:
            kinds.back() = Unary(unit.AsUnaryOperator().Operator(), kinds.back());
            break;
        case EUnitType::BuiltinFunction:
        {
            const auto& function = unit.AsBuiltinFunction();
            kinds.push_back(Builtin(function.Function(), function.Arguments()));
            break;
        }
        case EUnitType::UserFunction:
        {
            const auto& function = unit.AsUserFunction();
            for (const auto& argument : function.Arguments())
            {
                // The arguments of a user function are compiled as whole expressions, each
                // converted to its own result type before the call.
                Expression(*argument);
            }
            const auto count = static_cast<std::int32_t>(function.Arguments().size());
            Emit(SOperation::Call(EOpcode::CallFunction, function.ProcedureIndex(), count));
            const Program::CProcedure* procedure = mProgram.Procedure(function.ProcedureIndex());
            // An unknown procedure gives an unknown kind. A procedure that is found must have Info
            // and a return type, since both are dereferenced here.
            kinds.push_back(procedure == nullptr ? SKind()
                                                 : SKind(procedure->Info()->ReturnType()->PrimitiveType()));
            break;
        }
        }
    }
    // A well-formed expression reduces the kind stack to exactly one entry, the value it leaves.
    Util::Require(kinds.size() == 1, "an expression leaves one value");
    return kinds.front();
}

CCompiler::SKind CCompiler::Variable(const CVariableUnit& aUnit)
{
    // A whole array passed as an argument is loaded by reference and takes no subscripts.
    if (aUnit.IsArrayReference())
    {
        Emit(SOperation::Unit(EOpcode::LoadArray, VariableIndex(aUnit), 0));
        return EPrimitiveType::ArrayReference;
    }
    for (const auto& subscript : aUnit.Subscripts())
    {
        Expression(*subscript);
    }
    const auto count = static_cast<std::int32_t>(aUnit.Subscripts().size());
    // The subscripts are already pushed here, and LoadReference consumes count of them.
    if (aUnit.IsReference())
    {
        Emit(SOperation::Unit(EOpcode::LoadReference, VariableIndex(aUnit), count));
        return EPrimitiveType::Reference;
    }
    const Program::CType& type = aUnit.TargetType();
    // Records and other non-primitive types have no kind the compiler can specialise on.
    const SKind kind = type.Type() == Program::EType::Primitive ? SKind(type.PrimitiveType()) : SKind();
    switch (Place(aUnit))
    {
    case EPlace::Local:
        Emit(SOperation::Slot(IsNumber(kind) ? EOpcode::LoadLocalNumber : EOpcode::LoadLocal, aUnit.Name().Slot(),
                              aUnit.RecordOffset()));
        break;
    case EPlace::Shared:
        Emit(SOperation::Slot(IsNumber(kind) ? EOpcode::LoadSharedNumber : EOpcode::LoadShared, aUnit.Name().Slot(),
                              aUnit.RecordOffset()));
        break;
    case EPlace::LocalElement:
        Emit(SOperation::Element(EOpcode::LoadLocalElement, aUnit.Name().Slot(), aUnit.RecordOffset(), count));
        break;
    case EPlace::SharedElement:
        Emit(SOperation::Element(EOpcode::LoadSharedElement, aUnit.Name().Slot(), aUnit.RecordOffset(), count));
        break;
    case EPlace::Parameter:
        Emit(SOperation::Parameter(EOpcode::LoadParameter, VariableIndex(aUnit), aUnit.Name().Slot(), aUnit.RecordOffset()));
        break;
    case EPlace::Result:
    // A FUNCTION's result and other unusual places are read through the general variable load, by
    // table index.
    case EPlace::Other:
        Emit(SOperation::Unit(EOpcode::LoadVariable, VariableIndex(aUnit), count));
        break;
    }
    return kind;
}

CCompiler::SKind CCompiler::Binary(EBinaryOperator aOperator, EPrimitiveType aResultType, SKind aLeft, SKind aRight)
{
    // The generic operation carries the operator and the declared result type, and that result
    // type becomes the known kind.
    const auto generic = [&]
    {
        Emit(SOperation::Operator(EOpcode::BinaryGeneric, static_cast<std::int32_t>(aOperator),
                                  static_cast<std::int32_t>(aResultType)));
        return SKind(aResultType);
    };
    // Both operands are converted to the kind the operator computes in, the left one first.
    const auto typed = [&](EOpcode aOpcode, EPrimitiveType aKind, EPrimitiveType aResult)
    {
        Convert(aLeft, aKind, 0);
        Convert(aRight, aKind, 1);
        Emit(SOperation::Plain(aOpcode));
        return SKind(aResult);
    };
    if (aOperator == EBinaryOperator::Concatenate)
    {
        // Concatenation is typed only when both sides are known strings.
        return aLeft == String && aRight == String ? typed(EOpcode::Concatenate, String, String) : generic();
    }
    if (IsComparison(aOperator))
    {
        if (aLeft == String && aRight == String &&
            (aOperator == EBinaryOperator::Equal || aOperator == EBinaryOperator::NotEqual))
        {
            // Only = and <> have string operations. Other string comparisons, and mixes of a
            // string with something else, go generic.
            return typed(aOperator == EBinaryOperator::Equal ? EOpcode::EqualString : EOpcode::NotEqualString,
                         String, Integer);
        }
        if (!IsNumber(aLeft) || !IsNumber(aRight))
        {
            return generic();
        }
        const EPrimitiveType kind = Program::WiderNumericType(*aLeft, *aRight);
        // If the wider kind is INTEGER or LONG, the 32-bit compare is used directly. With an
        // INTEGER and a SINGLE the wider kind is SINGLE: the INTEGER side gets IntegerToSingle,
        // then the SINGLE compare runs; either way the result is INTEGER.
        if (kind != Single)
        {
            // INTEGER and LONG hold their numbers in the same 32 bits: nothing to convert.
            Emit(SOperation::Plain(Comparison(aOperator, kind)));
            return Integer;
        }
        return typed(Comparison(aOperator, kind), kind, Integer);
    }
    if (!IsNumber(aLeft) || !IsNumber(aRight) || !Program::IsNumericType(aResultType))
    {
        return generic();
    }
    // Arithmetic computes in the declared result type. INTEGER + LONG with a LONG result, for
    // example, converts the INTEGER side with IntegerToLong and then emits AddLong.
    const EOpcode arithmetic = Arithmetic(aOperator, aResultType);
    if (arithmetic != EOpcode::Nop)
    {
        return typed(arithmetic, aResultType, aResultType);
    }
    // Power, and modulo or logic on non-integral operands or results, are left to the generic
    // operation.
    if (aOperator == EBinaryOperator::Power || !IsIntegral(aLeft) || !IsIntegral(aRight) ||
        !IsIntegral(aResultType))
    {
        return generic();
    }
    return typed(Bitwise(aOperator, aResultType), aResultType, aResultType);
}

CCompiler::SKind CCompiler::Unary(EUnaryOperator aOperator, SKind aOperand)
{
    // A unary operator keeps its operand's kind.
    if (aOperator == EUnaryOperator::Negate && IsNumber(aOperand))
    {
        Emit(SOperation::Plain(*aOperand == Integer ? EOpcode::NegateInteger
                               : *aOperand == Long  ? EOpcode::NegateLong
                                                    : EOpcode::NegateSingle));
        return aOperand;
    }
    if (aOperator == EUnaryOperator::Not && IsIntegral(aOperand))
    {
        Emit(SOperation::Plain(EOpcode::NotIntegral));
        return aOperand;
    }
    Emit(SOperation::Operator(EOpcode::UnaryGeneric, static_cast<std::int32_t>(aOperator), 0));
    return IsNumber(aOperand) ? aOperand : SKind();
}

CCompiler::SKind CCompiler::Builtin(EBuiltinFunction aFunction, const std::vector<Program::CExpressionPtr>& aArguments)
{
    std::vector<SKind> kinds;
    for (const auto& argument : aArguments)
    {
        // Each argument is converted to its own result type, so kinds holds those types, or the
        // reference kinds.
        kinds.push_back(Expression(*argument));
    }
    const auto count = static_cast<std::int32_t>(aArguments.size());
    // CHR$ is typed by its argument's declared type and assumes at least one argument. MID$ is
    // typed only with exactly three arguments of STRING, LONG and LONG.
    if (aFunction == EBuiltinFunction::Chr && IsIntegral(aArguments.front()->ResultType()))
    {
        Emit(SOperation::Plain(EOpcode::Chr));
        return String;
    }
    if (aFunction == EBuiltinFunction::Mid && kinds == std::vector<SKind>{String, Long, Long})
    {
        Emit(SOperation::Plain(EOpcode::Mid));
        return String;
    }
    Emit(SOperation::Builtin(static_cast<std::int32_t>(aFunction), count));
    // The result has the kind the function declares, but an INTEGER or LONG is left for the
    // evaluator's general operations to take as it comes: some built-ins hand back their
    // argument's own kind of integer (INT keeps an INTEGER or a LONG).
    const EPrimitiveType result = Program::BuiltinFunctionInfo(aFunction).ResultType;
    return Program::IsIntegralType(result) ? SKind() : SKind(result);
}

void CCompiler::Convert(SKind aFrom, EPrimitiveType aTo, std::int32_t aDepth)
{
    // Equal kinds need nothing, but an unknown kind never equals aTo, so it always gets a
    // conversion.
    if (aFrom == aTo)
    {
        return;
    }
    // aDepth says which operand counts from the top: 0 is the top, 1 the one beneath. Pairs among
    // INTEGER, LONG and SINGLE have their own operations; every other pair, such as a string or an
    // unknown kind, uses ConvertGeneric with the target type in the field.
    EOpcode opcode = EOpcode::ConvertGeneric;
    if (aFrom == Integer)
    {
        opcode = aTo == Long ? EOpcode::IntegerToLong : aTo == Single ? EOpcode::IntegerToSingle : opcode;
    }
    else if (aFrom == Long)
    {
        opcode = aTo == Integer ? EOpcode::LongToInteger : aTo == Single ? EOpcode::LongToSingle : opcode;
    }
    else if (aFrom == Single)
    {
        opcode = aTo == Integer ? EOpcode::SingleToInteger : aTo == Long ? EOpcode::SingleToLong : opcode;
    }
    Emit(SOperation::Conversion(opcode, static_cast<std::int32_t>(aTo), aDepth));
}

CCompiler::EPlace CCompiler::Place(const CVariableUnit& aUnit) const
{
    const Program::CName& name = aUnit.Name();
    // The result of a FUNCTION is stored in its own place only when the procedure declares a
    // return type.
    if (name.IsFunctionResult())
    {
        const Program::CProcedureInfo* info = mCode.Procedure().Info();
        return info != nullptr && info->ReturnType() != nullptr ? EPlace::Result : EPlace::Other;
    }
    const bool array = aUnit.Type().Type() == Program::EType::Array;
    // An array used whole, or subscripts on a non-array, takes the general path.
    if (array != !aUnit.Subscripts().empty())
    {
        return EPlace::Other;
    }
    if (name.Shared())
    {
        return array ? EPlace::SharedElement : EPlace::Shared;
    }
    // Parameter slots come first. A parameter array goes through the general path, while a plain
    // parameter uses the parameter operations.
    if (name.Slot() < mParameterCount)
    {
        return array ? EPlace::Other : EPlace::Parameter;
    }
    return array ? EPlace::LocalElement : EPlace::Local;
}

void CCompiler::Emit(const SOperation& aOperation)
{
    mCode.mCode.push_back(aOperation);
    // StackEffect is the operation's net push minus pop. MaxOperands keeps the deepest point
    // reached anywhere in the procedure, across all instructions.
    mDepth += aOperation.StackEffect();
    mCode.mMaxOperands = std::max(mCode.mMaxOperands, mDepth);
}

void CCompiler::EmitJump(const SOperation& aJump, std::int32_t aTarget)
{
    // The recorded offset is taken before the push, so it is the jump's own index for the patch in
    // Compile.
    mJumps.emplace_back(mCode.mCode.size(), aTarget);
    Emit(aJump);
}

std::int32_t CCompiler::Constant(const CValue& aValue)
{
    // Each call appends a new constant even if an equal value already exists, so the same literal
    // used twice gets two indices.
    mCode.mConstants.push_back(aValue);
    return static_cast<std::int32_t>(mCode.mConstants.size()) - 1;
}

std::int32_t CCompiler::VariableIndex(const CVariableUnit& aUnit)
{
    // Each use of a variable gets a fresh entry pointing at its unit; indices are never shared
    // between uses.
    mCode.mVariables.push_back(&aUnit);
    return static_cast<std::int32_t>(mCode.mVariables.size()) - 1;
}

} // namespace QBasic::Interpreter::Machine
