/*
 * Builds each 16-byte operation through one helper, Make, which checks that the opcode's layout in
 * its info table matches the constructor used, then fills the fields in member order. Constructors
 * for one-opcode layouts (Constant, CompareNumber, Builtin, the compare jumps, CaseTest,
 * Statement) supply the opcode themselves, while the rest take it from the caller, so a wrong
 * pairing stops at the check instead of yielding an operation read with the wrong layout. Fields a
 * layout does not use are left zero.
 */
#include "qbasic/Interpreter/Machine/SOperation.h"

#include "util/Contracts.h"

namespace QBasic::Interpreter::Machine
{

namespace
{

// Layouts without a comparison or a parameter slot take the defaults, a value-initialised ECompare
// and an E of 0; the braced return must list values in the struct's member order: opcode, D, E, A,
// B, C.
SOperation Make(EOpcode aOpcode, EOperandLayout aLayout, std::int32_t aA, std::int32_t aB, std::int32_t aC,
                ECompare aComparison = ECompare{}, std::uint16_t aE = 0)
{
    // Every constructor passes its own layout here, so calling, say, Slot with a jump opcode fails
    // this requirement.
    Util::Require(InfoOf(aOpcode).mLayout == aLayout, "an operation is made with its opcode's layout");
    // The comparison is narrowed to the one byte of mD; Comparison() casts it back.
    return {aOpcode, static_cast<std::uint8_t>(aComparison), aE, aA, aB, aC};
}

} // namespace

SOperation SOperation::Plain(EOpcode aOpcode)
{
    return Make(aOpcode, EOperandLayout::None, 0, 0, 0);
}

SOperation SOperation::Constant(std::int32_t aConstant)
{
    return Make(EOpcode::PushConstant, EOperandLayout::Constant, aConstant, 0, 0);
}

SOperation SOperation::Slot(EOpcode aOpcode, std::int32_t aSlot, std::int32_t aLeaf)
{
    return Make(aOpcode, EOperandLayout::Slot, aSlot, aLeaf, 0);
}

SOperation SOperation::Element(EOpcode aOpcode, std::int32_t aSlot, std::int32_t aLeaf,
                               std::int32_t aSubscripts)
{
    return Make(aOpcode, EOperandLayout::Element, aSlot, aLeaf, aSubscripts);
}

SOperation SOperation::Parameter(EOpcode aOpcode, std::int32_t aUnit, std::int32_t aSlot, std::int32_t aLeaf)
{
    return Make(aOpcode, EOperandLayout::Parameter, aUnit, aSlot, aLeaf);
}

SOperation SOperation::Unit(EOpcode aOpcode, std::int32_t aUnit, std::int32_t aSubscripts)
{
    return Make(aOpcode, EOperandLayout::Unit, aUnit, 0, aSubscripts);
}

SOperation SOperation::LocalsArithmetic(EOpcode aOpcode, std::int32_t aTarget, std::int32_t aLeft,
                                        std::int32_t aRight)
{
    return Make(aOpcode, EOperandLayout::LocalsArithmetic, aTarget, aLeft, aRight);
}

SOperation SOperation::LocalStep(EOpcode aOpcode, std::int32_t aTarget, std::int32_t aSlot,
                                 std::int32_t aAddend)
{
    return Make(aOpcode, EOperandLayout::LocalStep, aTarget, aSlot, aAddend);
}

SOperation SOperation::LocalPlus(EOpcode aOpcode, std::int32_t aSlot, std::int32_t aAddend)
{
    return Make(aOpcode, EOperandLayout::LocalPlus, aSlot, 0, aAddend);
}

SOperation SOperation::ParameterPlus(EOpcode aOpcode, std::int32_t aUnit, std::uint16_t aSlot,
                                     std::int32_t aAddend)
{
    // The slot goes to the 16-bit E field rather than B, which stays 0, so a parameter slot must
    // fit in 16 bits; that is why aSlot is already std::uint16_t.
    return Make(aOpcode, EOperandLayout::ParameterPlus, aUnit, 0, aAddend, ECompare{}, aSlot);
}

SOperation SOperation::Conversion(EOpcode aOpcode, std::int32_t aType, std::int32_t aDepth)
{
    return Make(aOpcode, EOperandLayout::Conversion, aType, 0, aDepth);
}

SOperation SOperation::Number(EOpcode aOpcode, std::int32_t aNumber)
{
    return Make(aOpcode, EOperandLayout::Number, 0, 0, aNumber);
}

SOperation SOperation::CompareNumber(std::int32_t aNumber, ECompare aComparison)
{
    return Make(EOpcode::CompareConstant, EOperandLayout::CompareNumber, 0, 0, aNumber, aComparison);
}

SOperation SOperation::Operator(EOpcode aOpcode, std::int32_t aOperator, std::int32_t aResultType)
{
    return Make(aOpcode, EOperandLayout::Operator, aOperator, aResultType, 0);
}

SOperation SOperation::Builtin(std::int32_t aFunction, std::int32_t aArguments)
{
    // C holds the argument count because Pops() and Pushes() read their counts through For(mC).
    return Make(EOpcode::Builtin, EOperandLayout::Builtin, aFunction, 0, aArguments);
}

SOperation SOperation::Call(EOpcode aOpcode, std::int32_t aProcedure, std::int32_t aArguments)
{
    // B is the number of results left on the stack: 1 for CallFunction, 0 for any other call
    // opcode.
    return Make(aOpcode, EOperandLayout::Call, aProcedure, aOpcode == EOpcode::CallFunction ? 1 : 0,
                aArguments);
}

SOperation SOperation::Jump(EOpcode aOpcode, std::int32_t aTarget)
{
    return Make(aOpcode, EOperandLayout::Jump, aTarget, 0, 0);
}

SOperation SOperation::JumpCompare(std::int32_t aTarget, std::int32_t aNumber, ECompare aComparison)
{
    return Make(EOpcode::JumpUnlessConstant, EOperandLayout::JumpCompare, aTarget, 0, aNumber, aComparison);
}

SOperation SOperation::JumpLocalCompare(std::int32_t aTarget, std::int32_t aSlot, std::int32_t aNumber,
                                        ECompare aComparison)
{
    return Make(EOpcode::JumpUnlessLocalConstant, EOperandLayout::JumpLocalCompare, aTarget, aSlot, aNumber,
                aComparison);
}

SOperation SOperation::JumpParameterCompare(std::int32_t aTarget, std::int32_t aUnit, std::uint16_t aSlot,
                                            std::int32_t aNumber, ECompare aComparison)
{
    // Unlike ParameterPlus, the variable unit sits in B here because A holds the jump target; the
    // slot again goes to E and the number to C.
    return Make(EOpcode::JumpUnlessParameterConstant, EOperandLayout::JumpParameterCompare, aTarget, aUnit,
                aNumber, aComparison, aSlot);
}

SOperation SOperation::Loop(EOpcode aOpcode, std::int32_t aTarget, std::int32_t aScratch, std::int32_t aLocal)
{
    // aLocal is -1 when the loop has no loop variable.
    return Make(aOpcode, EOperandLayout::Loop, aTarget, aScratch, aLocal);
}

SOperation SOperation::Scratch(EOpcode aOpcode, std::int32_t aScratch)
{
    return Make(aOpcode, EOperandLayout::Scratch, 0, aScratch, 0);
}

SOperation SOperation::CaseTest(std::int32_t aOperator, std::int32_t aScratch)
{
    return Make(EOpcode::CaseTest, EOperandLayout::CaseTest, aOperator, aScratch, 0);
}

SOperation SOperation::Statement(std::int32_t aInstruction, std::int32_t aOperands)
{
    return Make(EOpcode::Statement, EOperandLayout::Statement, aInstruction, 0, aOperands);
}

} // namespace QBasic::Interpreter::Machine
