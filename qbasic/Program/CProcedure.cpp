/*
 * Builds one procedure and enforces at construction how its parts relate: name and signature,
 * parameters and their slots, and the instruction list.
 */
#include "qbasic/Program/CProcedure.h"

#include "util/Contracts.h"

namespace QBasic::Program
{

CProcedure::CProcedure(std::optional<CIdentifier> aName, CProcedureInfoPtr aInfo, CVariableTable aVariables,
                       std::vector<CIdentifier> aArgumentVariables, std::vector<CInstructionPtr> aInstructions,
                       std::int32_t aStackSize)
    : mName(std::move(aName)), mInfo(std::move(aInfo)), mVariables(std::move(aVariables)),
      mArgumentVariables(std::move(aArgumentVariables)), mInstructions(std::move(aInstructions)),
      mStackSize(aStackSize)
{
    Util::Require(mName.has_value() == (mInfo != nullptr), "a named procedure has a signature, the main one none");
    Util::Require(mName.has_value() || mArgumentVariables.empty(), "the main procedure has no parameters");
    // This check is skipped for the main procedure, whose info is null; the line above already
    // required its parameter list to be empty.
    Util::Require(mInfo == nullptr || mInfo->Arguments().size() == mArgumentVariables.size(),
                  "one parameter variable per declared argument");
    for (std::size_t i = 0; i < mArgumentVariables.size(); ++i)
    {
        // For SUB Foo (a, b), Find(a) must be 0 and Find(b) must be 1, so the parameter list and
        // the variable table agree by position.
        Util::Require(mVariables.Find(mArgumentVariables[i]) == static_cast<std::int32_t>(i),
                      "parameter i is variable slot i");
    }
    for (const CInstructionPtr& instruction : mInstructions)
    {
        // Checked once here, so code that walks the list needs no null tests.
        Util::Require(instruction != nullptr, "instructions are present");
    }
    Util::Require(mStackSize >= 0, "the scratch stack size is not negative");
}

} // namespace QBasic::Program
