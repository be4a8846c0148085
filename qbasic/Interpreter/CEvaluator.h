#pragma once

#include "qbasic/Interpreter/IEvaluatorState.h"
#include "qbasic/Program/COperators.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/Expressions/EBinaryOperator.h"
#include "qbasic/Program/Expressions/EBuiltinFunction.h"
#include "qbasic/Program/Expressions/EUnaryOperator.h"

#include <cstdint>
#include <optional>
#include <span>

namespace QBasic::Interpreter
{

// The dialect's operators (Program::COperators), conversions and built-in functions at run
// time. It reports run-time errors through its owner (SetError, then an empty result) and
// reaches files, keys and the command line there. Numbers pass by value and never touch
// the heap.
class CEvaluator final
{
public:
    using CValue = Program::CValue;
    using EBinaryOperator = Program::EBinaryOperator;
    using EBuiltinFunction = Program::EBuiltinFunction;
    using EPrimitiveType = Program::EPrimitiveType;
    using EUnaryOperator = Program::EUnaryOperator;

    explicit CEvaluator(IEvaluatorState& aEvaluatorState);

    // aOperand0 is the left operand; a result always has the type aResultType, the static
    // type the expression builder gave the operator.
    std::optional<CValue> BinaryOperator(const CValue& aOperand0, const CValue& aOperand1,
                                         EBinaryOperator aOperator, EPrimitiveType aResultType);
    // BinaryOperator storing into aResult, which may be one of the operands (they are read
    // before it is written); false after an error.
    bool BinaryOperator(const CValue& aOperand0, const CValue& aOperand1, EBinaryOperator aOperator,
                        EPrimitiveType aResultType, CValue& aResult)
    {
        std::optional<CValue> result = BinaryOperator(aOperand0, aOperand1, aOperator, aResultType);
        if (!result)
        {
            return false;
        }
        aResult = std::move(*result);
        return true;
    }
    std::optional<CValue> ConvertTo(EPrimitiveType aTargetType, const CValue& aValue);
    std::optional<CValue> UnaryOperator(EUnaryOperator aOperator, const CValue& aOperand);
    // False when there is no result yet: an error was reported, or INKEY$ found no key (the
    // owner has recorded the wait and the call is repeated with the same arguments).
    bool BuiltinFunction(EBuiltinFunction aFunction, std::span<const CValue> aArguments, CValue& aResult);

    // Reseeds the process-wide generator behind RND, for runs that must repeat.
    static void SeedRandom(std::uint32_t aSeed);

    // MID$: aLength bytes of aText from the 1-based aStart on; false, aResult untouched, when
    // they are not all inside the text, which is InvalidSubstringRange.
    static bool Substring(const CByteString& aText, std::int32_t aStart, std::int32_t aLength, CValue& aResult);
    static constexpr const char* InvalidSubstringRange = "Invalid substring range.";
    // Whether CHR$ takes aCode: a byte, 0 to 255; any other is IllegalFunctionCall.
    static bool IsCharacterCode(std::int32_t aCode) { return aCode >= 0 && aCode <= 255; }
    static constexpr const char* IllegalFunctionCall = "Illegal function call";

private:
    // A string of aLength bytes may be built; else "Out of string space." is reported.
    bool FitsString(std::size_t aLength);
    std::optional<CValue> CheckInteger(std::int64_t aValue);
    // aResult, with the operators' message reported when it is empty.
    std::optional<CValue> Reported(std::optional<CValue>&& aResult);
    std::optional<CValue> Fail(const char* aMessage);

    // An integral argument of a built-in: INTEGER and LONG as they are, a SINGLE rounded.
    std::optional<std::int32_t> IntegralArgument(const CValue& aValue);

    bool FunctionAsc(const CValue& aString, CValue& aResult);
    bool FunctionChr(const CValue& aCode, CValue& aResult);
    bool FunctionEOF(const CValue& aFileNumber, CValue& aResult);
    bool FunctionFreeFile(CValue& aResult);
    bool FunctionInKey(CValue& aResult);
    bool FunctionInt(const CValue& aNumber, CValue& aResult);
    bool FunctionLen(const CValue& aString, CValue& aResult);
    bool FunctionLOF(const CValue& aFileNumber, CValue& aResult);
    bool FunctionLTrim(const CValue& aString, CValue& aResult);
    bool FunctionMid(const CValue& aString, const CValue& aStart, const CValue& aLength, CValue& aResult);
    bool FunctionRnd(CValue& aResult);
    bool FunctionRTrim(const CValue& aString, CValue& aResult);
    bool FunctionSgn(const CValue& aNumber, CValue& aResult);
    bool FunctionSpace(const CValue& aCount, CValue& aResult);
    bool FunctionStr(const CValue& aNumber, CValue& aResult);
    bool FunctionVal(const CValue& aString, CValue& aResult);

    IEvaluatorState& mEvaluatorState;
    Program::COperators mOperators;
};

} // namespace QBasic::Interpreter
