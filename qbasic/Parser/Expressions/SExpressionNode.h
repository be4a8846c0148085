#pragma once

#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/CName.h"
#include "qbasic/Program/CType.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/EPrimitiveType.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Expressions/EBinaryOperator.h"
#include "qbasic/Program/Expressions/EBuiltinFunction.h"
#include "qbasic/Program/Expressions/EUnaryOperator.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace QBasic::Parser
{

// The kinds of node; the same numbering as the units they become.
enum class EExpressionNodeType : std::int32_t
{
    BinaryOperator = 0,
    BuiltinFunction = 1,
    UnaryOperator = 2,
    UserFunction = 3,
    Value = 4,
    Variable = 5,
};

// One node of an expression under construction. The builder keeps its nodes in the
// order they arrive and links each operator to its operands; a node becomes one unit
// when the expression is finished; until then operators wait for their operands and
// variables for their subscripts and field selection.
struct SExpressionNode
{
    // An operand slot of an operator that has not been filled yet.
    static constexpr std::size_t NoNode = static_cast<std::size_t>(-1);

    EExpressionNodeType NodeType = EExpressionNodeType::Value;
    bool Complete = false; // the node's subtree is final
    // The operands of an operator, as indices of the builder's nodes: First is the
    // operand of a unary operator or the left operand of a binary one, Second the right.
    std::size_t First = NoNode;
    std::size_t Second = NoNode;
    // The node's type: for an operator once it has been typed, for the others from the start.
    std::optional<Program::EPrimitiveType> Type;

    Program::EBinaryOperator BinaryOperator = Program::EBinaryOperator::Add;  // BinaryOperator only
    Program::EUnaryOperator UnaryOperator = Program::EUnaryOperator::Negate;  // UnaryOperator only
    Program::EBuiltinFunction Function = Program::EBuiltinFunction::Asc;      // BuiltinFunction only
    std::optional<Program::CIdentifier> FunctionName;                        // UserFunction only
    std::int32_t ProcedureIndex = -1;                                         // UserFunction only
    // The argument expressions of a function, the subscript expressions of a variable.
    std::vector<Program::CExpressionPtr> Arguments;
    Program::CValue Value; // Value only

    // Variable only.
    Program::CNamePtr Name;
    Program::CTypePtr VariableType; // as declared
    Program::CTypePtr TargetType;   // what the node designates: element, then field
    std::int32_t RecordOffset = 0;  // leaf number of the selected record field
    bool ArrayReference = false;    // the node stands for the whole array
    bool Reference = false;         // the node designates storage instead of reading it

    static SExpressionNode MakeBinaryOperator(Program::EBinaryOperator aOperator);
    static SExpressionNode MakeUnaryOperator(Program::EUnaryOperator aOperator);
    static SExpressionNode MakeBuiltinFunction(Program::EBuiltinFunction aFunction,
                                               Program::EPrimitiveType aResultType);
    static SExpressionNode MakeUserFunction(Program::CIdentifier aName, std::int32_t aProcedureIndex,
                                            Program::EPrimitiveType aResultType);
    static SExpressionNode MakeValue(Program::CValue aValue);
    static SExpressionNode MakeVariable(Program::CNamePtr aName, Program::CTypePtr aType);

    // A variable's type follows what it designates: a reference for a record (records
    // are copied through references) or a whole array, the primitive type otherwise.
    void UpdateVariableType();
};

} // namespace QBasic::Parser
