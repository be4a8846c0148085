#pragma once

#include "qbasic/Program/CType.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace QBasic::Parser
{

// One field of a user type.
struct STypeFieldInfo
{
    std::string Name;        // as written; field names compare exactly, with case
    Program::CTypePtr Type;  // a primitive or a record
    std::int32_t Offset = 0; // the field's first leaf number in the record
};

// A user type declared with TYPE ... END TYPE.
struct STypeInfo
{
    Program::CTypePtr RecordType;                           // the Record type every use shares
    std::unordered_map<std::string, STypeFieldInfo> Fields; // by exact name; a later duplicate wins
};

} // namespace QBasic::Parser
