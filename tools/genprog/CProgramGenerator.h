#pragma once

#include "tools/genprog/CExpressionGenerator.h"
#include "tools/genprog/IChoices.h"
#include "tools/genprog/SProgramModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GenProg
{

// Writes a random program of the dialect that parses: user types, SUBs and FUNCTIONs with
// typed parameters, by-reference and by-value arguments of mixed types, arrays of up to
// three dimensions, records, nested expressions, bounded FOR and DO loops with EXIT,
// SELECT CASE, string handling, palette and drawing statements and key waits (INKEY$).
//
// Every loop runs a bounded number of times and procedures call only procedures written
// before them, so a program ends after a bounded number of instructions and key waits
// (though that bound can be large: a host runs it with a budget of jumps and calls). The
// expressions avoid run-time errors as far as the generator can see (see
// CExpressionGenerator), so most programs run to their end, where their variables can be
// compared. The same choices always give the same program.
class CProgramGenerator
{
public:
    explicit CProgramGenerator(IChoices& aChoices) : mChoices(aChoices), mExpressions(aChoices, mModel) {}

    std::string Generate();

private:
    // The blocks a statement sits in, innermost last: 'F' a FOR, 'D' a DO, 'I' anything else.
    using SBlocks = std::string;

    bool Chance(std::uint32_t aPercent) { return mChoices.Below(100) < aPercent; }
    std::string NewName(char aPrefix);
    void GenerateRecords();
    void DeclareProcedures();
    SParameter NewParameter(bool aOfFunction);
    // A DIM of a new variable, which joins aScope.
    std::string DeclareVariable(std::vector<SVariable>& aScope, bool aShared);
    void GenerateMain();
    void GenerateProcedure(std::int32_t aIndex);
    void Block(std::int32_t aDepth, const SBlocks& aBlocks);
    void Statement(std::int32_t aDepth, const SBlocks& aBlocks);
    void Assignment(std::int32_t aDepth, EKind aKind);
    void IfBlock(std::int32_t aDepth, const SBlocks& aBlocks);
    void ForLoop(std::int32_t aDepth, const SBlocks& aBlocks);
    void DoLoop(std::int32_t aDepth, const SBlocks& aBlocks);
    void SelectCase(std::int32_t aDepth, const SBlocks& aBlocks);
    void SubCall(std::int32_t aDepth);
    void Exit(std::int32_t aDepth, const SBlocks& aBlocks);
    void Other(std::int32_t aDepth);
    // Whether a record of that type has a string field, also in a record field.
    bool HoldsString(std::int32_t aRecord) const;
    // A new INTEGER loop counter of the current procedure, DIMmed at its top.
    std::size_t NewCounter();
    void Line(std::int32_t aDepth, const std::string& aText);

    IChoices& mChoices;
    SProgramModel mModel;
    CExpressionGenerator mExpressions;
    std::int32_t mNames = 0;
    std::vector<std::string> mHeader; // types, declarations and shared variables
    std::vector<std::string> mLocalDims;
    std::vector<std::string> mBody; // of the procedure being generated
    std::vector<std::string> mProcedureText;
    bool mInFunction = false;
    bool mInSub = false;
    std::string mFunctionName;
    EKind mFunctionKind = EKind::Integer;
};

} // namespace GenProg
