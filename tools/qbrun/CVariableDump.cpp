/*
 * Prints every variable of the interpreter's current frame and shared table, one line per value
 * slot. Write gathers identifier and variable pointers from both collections through Collect,
 * sorts them by identifier and hands each one to WriteVariable. WriteVariable prints a scalar or a
 * reference as one line and walks arrays and records slot by slot. Subscripts rebuilds the
 * per-dimension indices for those labels.
 */
#include "tools/qbrun/CVariableDump.h"

#include <algorithm>
#include <string>
#include <vector>

namespace QBRun
{

namespace
{

using QBasic::Interpreter::CInterpreter;
using QBasic::Interpreter::CVariable;
using QBasic::Interpreter::CVariableCollection;
using QBasic::Program::EPrimitiveType;
using QBasic::Program::EType;

// Pairs a variable with the identifier that names it. Both pointers point into the interpreter's
// collections.
struct SEntry
{
    const QBasic::Program::CIdentifier* mIdentifier;
    const CVariable* mVariable;
};

// "(i, j)" for element aElement of an array with the given dimensions.
std::string Subscripts(std::int64_t aElement, std::span<const std::int32_t> aDimensions)
{
    std::string text = "(";
    for (std::size_t dimension = 0; dimension < aDimensions.size(); ++dimension)
    {
        // Each step takes the remainder for this dimension and then divides it out, so the first
        // dimension varies fastest. With dimensions {3, 4}, element 7 gives 7 % 3 = 1, then 2 % 4
        // = 2, so the label is "(1, 2)".
        text += (dimension == 0 ? "" : ", ") + std::to_string(aElement % aDimensions[dimension]);
        aElement /= aDimensions[dimension];
    }
    return text + ")";
}

void WriteVariable(std::ostream& aOut, const CInterpreter& aInterpreter, const SEntry& aEntry)
{
    const std::string name = aEntry.mIdentifier->Identifier();
    const CVariable& variable = *aEntry.mVariable;
    const auto values = variable.Values();
    const QBasic::Program::CType& type = *variable.Info().Type();
    // A value holding a reference or an array reference prints as one line, whatever the
    // variable's declared type.
    const bool holdsReference = !values.empty() && !values.front().IsNull() &&
                                (values.front().Type() == EPrimitiveType::Reference ||
                                 values.front().Type() == EPrimitiveType::ArrayReference);
    if (holdsReference || type.Type() == EType::Primitive)
    {
        aOut << name << ": " << aInterpreter.ShowValue(values.front()) << '\n';
        return;
    }
    const bool isArray = type.Type() == EType::Array;
    const QBasic::Program::CType& elementType = isArray ? *type.SubType() : type;
    // A record element spans RecordSize consecutive value slots, and any other element spans one.
    const std::int32_t leaves = elementType.Type() == EType::Record ? elementType.RecordSize() : 1;
    // An array refused for want of memory has no element (its dimensions are 0): it shows nothing.
    const std::size_t slots =
        isArray ? static_cast<std::size_t>(variable.ElementCount() * leaves) : values.size();
    for (std::size_t slot = 0; slot < slots; ++slot)
    {
        // With 2 leaves per record, slot 5 is element 5 / 2 = 2 and leaf 5 % 2 = 1, which prints
        // as NAME(...)[1].
        const auto element = static_cast<std::int64_t>(slot / static_cast<std::size_t>(leaves));
        std::string label = name;
        if (isArray)
        {
            label += Subscripts(element, variable.Dimensions());
        }
        if (elementType.Type() == EType::Record)
        {
            label += "[" + std::to_string(slot % static_cast<std::size_t>(leaves)) + "]";
        }
        aOut << label << ": " << aInterpreter.ShowValue(values[slot]) << '\n';
    }
}

void Collect(const CVariableCollection& aVariables, std::vector<SEntry>& aEntries)
{
    for (std::int32_t slot = 0; slot < aVariables.Size(); ++slot)
    {
        aEntries.push_back({&aVariables.Table().Identifier(slot), &aVariables.Variable(slot)});
    }
}

} // namespace

void CVariableDump::Write(std::ostream& aOut, const CInterpreter& aInterpreter)
{
    std::vector<SEntry> entries;
    Collect(aInterpreter.CurrentVariables(), entries);
    Collect(aInterpreter.SharedVariables(), entries);
    // The sort is stable, so entries that Compare as equal keep the order of collection:
    // current-frame entries come before shared ones, in slot order.
    std::stable_sort(entries.begin(), entries.end(), [](const SEntry& aLeft, const SEntry& aRight)
                             { return aLeft.mIdentifier->Compare(*aRight.mIdentifier) < 0; });
    for (const SEntry& entry : entries)
    {
        WriteVariable(aOut, aInterpreter, entry);
    }
}

} // namespace QBRun
