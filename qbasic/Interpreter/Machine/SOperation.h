#pragma once

#include "qbasic/Interpreter/Machine/EOpcode.h"

#include <cstdint>

namespace QBasic::Interpreter::Machine
{

// One operation of flat code: 16 bytes, so that a loop's code stays in a few cache lines.
// What A to E mean depends on the opcode's layout (see EOperandLayout); an operation is made
// by the constructor named after its layout, which checks that the opcode has that layout.
struct SOperation
{
    EOpcode mOpcode;
    std::uint8_t mD;  // a comparison, for the operations that carry one
    std::uint16_t mE; // a parameter's slot, where A or B names its variable unit
    std::int32_t mA;
    std::int32_t mB;
    std::int32_t mC;

    static SOperation Plain(EOpcode aOpcode);
    static SOperation Constant(std::int32_t aConstant);
    static SOperation Slot(EOpcode aOpcode, std::int32_t aSlot, std::int32_t aLeaf);
    static SOperation Element(EOpcode aOpcode, std::int32_t aSlot, std::int32_t aLeaf,
                              std::int32_t aSubscripts);
    static SOperation Parameter(EOpcode aOpcode, std::int32_t aUnit, std::int32_t aSlot, std::int32_t aLeaf);
    static SOperation Unit(EOpcode aOpcode, std::int32_t aUnit, std::int32_t aSubscripts);
    static SOperation LocalsArithmetic(EOpcode aOpcode, std::int32_t aTarget, std::int32_t aLeft,
                                       std::int32_t aRight);
    static SOperation LocalStep(EOpcode aOpcode, std::int32_t aTarget, std::int32_t aSlot,
                                std::int32_t aAddend);
    static SOperation LocalPlus(EOpcode aOpcode, std::int32_t aSlot, std::int32_t aAddend);
    static SOperation ParameterPlus(EOpcode aOpcode, std::int32_t aUnit, std::uint16_t aSlot,
                                    std::int32_t aAddend);
    static SOperation Conversion(EOpcode aOpcode, std::int32_t aType, std::int32_t aDepth);
    static SOperation Number(EOpcode aOpcode, std::int32_t aNumber);
    static SOperation CompareNumber(std::int32_t aNumber, ECompare aComparison);
    static SOperation Operator(EOpcode aOpcode, std::int32_t aOperator, std::int32_t aResultType);
    static SOperation Builtin(std::int32_t aFunction, std::int32_t aArguments);
    static SOperation Call(EOpcode aOpcode, std::int32_t aProcedure, std::int32_t aArguments);
    static SOperation Jump(EOpcode aOpcode, std::int32_t aTarget);
    static SOperation JumpCompare(std::int32_t aTarget, std::int32_t aNumber, ECompare aComparison);
    static SOperation JumpLocalCompare(std::int32_t aTarget, std::int32_t aSlot, std::int32_t aNumber,
                                       ECompare aComparison);
    static SOperation JumpParameterCompare(std::int32_t aTarget, std::int32_t aUnit, std::uint16_t aSlot,
                                           std::int32_t aNumber, ECompare aComparison);
    static SOperation Loop(EOpcode aOpcode, std::int32_t aTarget, std::int32_t aScratch, std::int32_t aLocal);
    static SOperation Scratch(EOpcode aOpcode, std::int32_t aScratch);
    static SOperation CaseTest(std::int32_t aOperator, std::int32_t aScratch);
    static SOperation Statement(std::int32_t aInstruction, std::int32_t aOperands);

    EOperandLayout Layout() const { return InfoOf(mOpcode).mLayout; }
    std::int32_t Pops() const { return InfoOf(mOpcode).mPops.For(mC); }
    std::int32_t Pushes() const { return InfoOf(mOpcode).mPushes.For(mC); }
    // Operands pushed less operands popped.
    std::int32_t StackEffect() const { return Pushes() - Pops(); }
    ECompare Comparison() const { return static_cast<ECompare>(mD); }
};

static_assert(sizeof(SOperation) == 16, "operations are packed");

} // namespace QBasic::Interpreter::Machine
