#pragma once

#include "qbasic/Parser/EParseError.h"
#include "qbasic/Parser/STypeInfo.h"
#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/CName.h"
#include "qbasic/Program/CProcedureInfo.h"
#include "qbasic/Program/CValue.h"
#include "qbasic/Program/CVariableTable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace QBasic::Parser
{

// Everything the parser knows about names: user types, constants, declared
// procedures, shared variables (program-wide) and the variables of the procedure
// being compiled. Everything must be declared before its first use in the text, so
// the tables only grow while the parse goes on, apart from the local ones, which start
// afresh with every SUB or FUNCTION.
class CNameTables
{
public:
    // A resolved variable: what it is and how compiled code names it.
    struct SVariable
    {
        Program::CTypePtr Type;
        Program::CNamePtr Name;
    };

    // A name split at its first dot when the part before it is a record variable.
    struct SRecordPath
    {
        std::string Name;              // the variable's name, or the whole text
        std::vector<std::string> Path; // field names, empty when no record is involved
    };

    // A resolved field path.
    struct SField
    {
        Program::CTypePtr Type;
        std::int32_t Offset = 0; // leaf offset into the outermost record
    };

    CNameTables();

    // Constants, procedures and variables (a dotted name through its record variable).
    bool IsNameDefined(std::string_view aName) const;
    bool IsVariable(const Program::CIdentifier& aName) const;
    bool IsRecordVariable(const Program::CIdentifier& aName) const;
    bool IsFunction(const Program::CIdentifier& aName) const;
    bool IsSub(const Program::CIdentifier& aName) const;

    const Program::CValue* FindConstant(const Program::CIdentifier& aName) const;
    void AddConstant(const Program::CIdentifier& aName, Program::CValue aValue);

    const Program::CProcedureInfoPtr* FindProcedure(const Program::CIdentifier& aName) const;
    void AddProcedure(const Program::CIdentifier& aName, Program::CProcedureInfoPtr aInfo);
    // A body was compiled for the procedure: a second body is a duplicate.
    bool HasBody(const Program::CIdentifier& aName) const;
    void AddBody(const Program::CIdentifier& aName);

    const STypeInfo* FindType(const std::string& aName) const;
    void AddType(const std::string& aName, STypeInfo aInfo);

    // The local (or shared) variable of that name whose kind fits: an array (or array
    // parameter) for aIsArray, anything else otherwise. Nothing when neither or both fit.
    std::optional<SVariable> GetVariableInfo(const Program::CIdentifier& aName, bool aIsArray) const;
    // Declares a variable in the local or the shared table; a dotted name registers
    // its part before the first dot in that scope.
    SVariable DeclareVariable(const Program::CIdentifier& aName, Program::CVariableInfoPtr aInfo, bool aShared);
    // A dotted variable of that scope starts with aPrefix, so aPrefix cannot become a
    // record variable there.
    bool IsVariablePrefix(std::string_view aPrefix, bool aShared) const;

    SRecordPath SplitRecordPath(std::string_view aText) const;
    // The field names of a dotted path (a.b.c gives a, b and c; empty pieces are kept).
    static std::vector<std::string> SplitFieldPath(std::string_view aText);
    // Resolves aPath against aRecordType; nothing (with aError set) for an unknown field
    // (InvalidFieldName) or a path through a non-record field (IdentifierWithPeriod).
    std::optional<SField> GetRecordOffset(const Program::CType& aRecordType, const std::vector<std::string>& aPath,
                                          EParseError& aError) const;

    // Starts the tables of a new procedure: its locals are its parameters, in order.
    void StartProcedure(const std::vector<Program::CArgument>& aParameters);
    // Hands the local variables over (the tables start empty again).
    Program::CVariableTable TakeLocalVariables();
    // The shared table, which the program keeps and the parser may still extend.
    const std::shared_ptr<Program::CVariableTable>& SharedVariables() const { return mShared.Table; }

private:
    // A variable table with the CName of each slot made once, since every use of a
    // variable in the code refers to it.
    struct SScope
    {
        std::shared_ptr<Program::CVariableTable> Table;
        std::vector<Program::CNamePtr> Names;           // by slot
        std::unordered_set<std::string> Prefixes;       // upper case parts before a dot
        const Program::CVariableInfo* Find(const Program::CIdentifier& aName) const;
    };

    static std::string PrefixOf(std::string_view aName);
    static SVariable Resolve(const SScope& aScope, std::int32_t aSlot);

    std::unordered_map<std::string, STypeInfo> mTypes;                              // by exact name
    std::unordered_map<Program::CIdentifier, Program::CValue> mConstants;           // CONST values
    std::unordered_map<Program::CIdentifier, Program::CProcedureInfoPtr> mProcedures; // DECLAREd
    std::unordered_set<Program::CIdentifier> mBodies;                               // compiled procedures
    SScope mShared; // DIM SHARED variables, seen by every procedure
    SScope mLocal;  // the current procedure's parameters and variables
};

} // namespace QBasic::Parser
