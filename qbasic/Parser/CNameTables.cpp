/*
 * Keeps the parser's name tables: constants, declared procedures, procedures whose bodies were
 * seen, user types, and two variable scopes, the shared one and the current procedure's local one.
 * Each scope pairs a variable table with a Names vector read at the table's slots and a set of
 * upper-cased prefixes of dotted names. StartProcedure replaces the local scope and declares the
 * parameters; TakeLocalVariables moves the local table out and resets the scope. Variable lookup
 * requires exactly one scope to match, and dotted text splits into a record variable and a field
 * path whose offsets GetRecordOffset sums through TYPE definitions.
 */
#include "qbasic/Parser/CNameTables.h"

#include "util/Contracts.h"

namespace QBasic::Parser
{

using Program::CIdentifier;
using Program::CTypePtr;
using Program::EType;

namespace
{

bool IsArrayKind(const Program::CType& aType)
{
    // ArrayReference counts as an array, so a lookup for an array also finds array parameters
    // passed by reference.
    return aType.Type() == EType::Array || aType.Type() == EType::ArrayReference;
}

} // namespace

const Program::CVariableInfo* CNameTables::SScope::Find(const CIdentifier& aName) const
{
    const std::int32_t slot = Table->Find(aName);
    // A negative slot from Find means the name is absent.
    return slot < 0 ? nullptr : &Table->Info(slot);
}

CNameTables::CNameTables()
{
    // Both scopes start with a table, so lookups never meet an empty pointer.
    mShared.Table = std::make_shared<Program::CVariableTable>();
    mLocal.Table = std::make_shared<Program::CVariableTable>();
}

std::string CNameTables::PrefixOf(std::string_view aName)
{
    // Takes the text before the first dot, or the whole name if there is none, and upper-cases
    // ASCII letters only: "pt.x" gives "PT".
    std::string prefix(aName.substr(0, aName.find('.')));
    for (char& c : prefix)
    {
        if (c >= 'a' && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return prefix;
}

bool CNameTables::IsNameDefined(std::string_view aName) const
{
    const CIdentifier name(aName);
    if (mConstants.contains(name) || mProcedures.contains(name) || IsVariable(name))
    {
        return true;
    }
    // A dotted name also counts as defined when the text before its first dot is a record
    // variable, so "a.b" is taken when a is a record; a leading dot never matches.
    const std::size_t dot = aName.find('.');
    return dot != std::string_view::npos && dot > 0 && IsRecordVariable(CIdentifier(aName.substr(0, dot)));
}

bool CNameTables::IsVariable(const CIdentifier& aName) const
{
    return mLocal.Table->Find(aName) >= 0 || mShared.Table->Find(aName) >= 0;
}

bool CNameTables::IsRecordVariable(const CIdentifier& aName) const
{
    for (const SScope* scope : {&mLocal, &mShared})
    {
        const Program::CVariableInfo* info = scope->Find(aName);
        if (info != nullptr && info->Type()->Type() == EType::Record)
        {
            return true;
        }
    }
    return false;
}

bool CNameTables::IsFunction(const CIdentifier& aName) const
{
    const auto found = mProcedures.find(aName);
    // A FUNCTION is a procedure with a return type and a SUB one without; a name not in the table
    // is neither.
    return found != mProcedures.end() && found->second->ReturnType() != nullptr;
}

bool CNameTables::IsSub(const CIdentifier& aName) const
{
    const auto found = mProcedures.find(aName);
    return found != mProcedures.end() && found->second->ReturnType() == nullptr;
}

const Program::CValue* CNameTables::FindConstant(const CIdentifier& aName) const
{
    const auto found = mConstants.find(aName);
    return found == mConstants.end() ? nullptr : &found->second;
}

void CNameTables::AddConstant(const CIdentifier& aName, Program::CValue aValue)
{
    // emplace keeps an existing entry, so defining a constant twice fails the requirement rather
    // than replacing the value.
    const bool added = mConstants.emplace(aName, std::move(aValue)).second;
    Util::Require(added, "a constant is defined once");
}

const Program::CProcedureInfoPtr* CNameTables::FindProcedure(const CIdentifier& aName) const
{
    const auto found = mProcedures.find(aName);
    return found == mProcedures.end() ? nullptr : &found->second;
}

void CNameTables::AddProcedure(const CIdentifier& aName, Program::CProcedureInfoPtr aInfo)
{
    const bool added = mProcedures.emplace(aName, std::move(aInfo)).second;
    Util::Require(added, "a procedure is declared once");
}

bool CNameTables::HasBody(const CIdentifier& aName) const
{
    return mBodies.contains(aName);
}

void CNameTables::AddBody(const CIdentifier& aName)
{
    // A second body for the same name is absorbed by the set without error.
    mBodies.insert(aName);
}

const STypeInfo* CNameTables::FindType(const std::string& aName) const
{
    const auto found = mTypes.find(aName);
    return found == mTypes.end() ? nullptr : &found->second;
}

void CNameTables::AddType(const std::string& aName, STypeInfo aInfo)
{
    const bool added = mTypes.emplace(aName, std::move(aInfo)).second;
    Util::Require(added, "a user type is defined once");
}

std::optional<CNameTables::SVariable> CNameTables::GetVariableInfo(const CIdentifier& aName, bool aIsArray) const
{
    const std::int32_t localSlot = mLocal.Table->Find(aName);
    const std::int32_t sharedSlot = mShared.Table->Find(aName);
    // Only a declaration whose array-ness matches aIsArray counts, so a scalar X and an array X
    // can both exist.
    const bool local = localSlot >= 0 && IsArrayKind(*mLocal.Table->Info(localSlot).Type()) == aIsArray;
    const bool shared = sharedSlot >= 0 && IsArrayKind(*mShared.Table->Info(sharedSlot).Type()) == aIsArray;
    // Both false means not found; both true means the name is found in both scopes with the same
    // kind, and it also yields no result.
    if (local == shared)
    {
        return std::nullopt;
    }
    return local ? Resolve(mLocal, localSlot) : Resolve(mShared, sharedSlot);
}

CNameTables::SVariable CNameTables::Resolve(const SScope& aScope, std::int32_t aSlot)
{
    // Names is read at the slot index, so each entry must sit at the slot that Table->Add returned
    // for it, which DeclareVariable keeps by appending right after each Add.
    return {aScope.Table->Info(aSlot).Type(), aScope.Names[static_cast<std::size_t>(aSlot)]};
}

CNameTables::SVariable CNameTables::DeclareVariable(const CIdentifier& aName, Program::CVariableInfoPtr aInfo,
                                                    bool aShared)
{
    SScope& scope = aShared ? mShared : mLocal;
    const std::int32_t slot = scope.Table->Add(aName, std::move(aInfo));
    scope.Names.push_back(std::make_shared<const Program::CName>(aName, aShared, slot));
    // Recording the prefix of a dotted variable name lets IsVariablePrefix find names such as
    // "pt.x" declared as plain variables.
    if (aName.Name().find('.') != std::string::npos)
    {
        scope.Prefixes.insert(PrefixOf(aName.Name()));
    }
    return Resolve(scope, slot);
}

bool CNameTables::IsVariablePrefix(std::string_view aPrefix, bool aShared) const
{
    return (aShared ? mShared : mLocal).Prefixes.contains(PrefixOf(aPrefix));
}

CNameTables::SRecordPath CNameTables::SplitRecordPath(std::string_view aText) const
{
    const std::size_t dot = aText.find('.');
    // Without a dot, with a leading dot, or when the head is not a record variable, the whole text
    // comes back as the name with an empty field path.
    if (dot == std::string_view::npos || dot == 0 || !IsRecordVariable(CIdentifier(aText.substr(0, dot))))
    {
        return {std::string(aText), {}};
    }
    return {std::string(aText.substr(0, dot)), SplitFieldPath(aText.substr(dot + 1))};
}

std::vector<std::string> CNameTables::SplitFieldPath(std::string_view aText)
{
    std::vector<std::string> path;
    std::size_t start = 0;
    while (true)
    {
        // Always returns at least one element; "x..y" gives an empty middle field and a trailing
        // dot gives an empty last one.
        const std::size_t next = aText.find('.', start);
        if (next == std::string_view::npos)
        {
            path.emplace_back(aText.substr(start));
            return path;
        }
        path.emplace_back(aText.substr(start, next - start));
        start = next + 1;
    }
}

std::optional<CNameTables::SField> CNameTables::GetRecordOffset(const Program::CType& aRecordType,
                                                                const std::vector<std::string>& aPath,
                                                                EParseError& aError) const
{
    Util::Require(aRecordType.Type() == EType::Record && !aPath.empty(), "a field path starts at a record");
    const STypeInfo* type = FindType(aRecordType.RecordName());
    Util::Require(type != nullptr, "every record type comes from a TYPE statement");
    SField result;
    // Offsets add up along the path: for {"pos","x"} with pos at 8 in the record and x at 4 in
    // pos's type, the result is offset 12 with x's type.
    for (std::size_t i = 0; i < aPath.size(); ++i)
    {
        const auto field = type->Fields.find(aPath[i]);
        if (field == type->Fields.end())
        {
            aError = EParseError::InvalidFieldName;
            return std::nullopt;
        }
        result.Offset += field->second.Offset;
        result.Type = field->second.Type;
        // Every field before the last must itself be a record, since the next name is looked up in
        // its TYPE; the last field may have any type.
        if (i + 1 < aPath.size())
        {
            if (result.Type->Type() != EType::Record)
            {
                aError = EParseError::IdentifierWithPeriod;
                return std::nullopt;
            }
            type = FindType(result.Type->RecordName());
        }
    }
    return result;
}

void CNameTables::StartProcedure(const std::vector<Program::CArgument>& aParameters)
{
    // A fresh scope drops the previous locals' names and prefixes; parameters are then declared as
    // local variables in order, taking the first slots.
    mLocal = SScope{std::make_shared<Program::CVariableTable>(), {}, {}};
    for (const Program::CArgument& parameter : aParameters)
    {
        DeclareVariable(parameter.Identifier(), std::make_shared<Program::CVariableInfo>(parameter.Type(),
                                                                                        std::vector<std::int32_t>()),
                        false);
    }
}

Program::CVariableTable CNameTables::TakeLocalVariables()
{
    // The table is moved out and the scope rebuilt, so later lookups see no locals and the
    // parallel Names and Prefixes do not outlive their table.
    Program::CVariableTable variables = std::move(*mLocal.Table);
    mLocal = SScope{std::make_shared<Program::CVariableTable>(), {}, {}};
    return variables;
}

} // namespace QBasic::Parser
