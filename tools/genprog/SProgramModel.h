#pragma once

#include "tools/genprog/SScope.h"

#include <cstdint>
#include <vector>

namespace GenProg
{

// What the code being generated can see: the user types, the procedures it may call and
// the variables in scope. Procedures call only procedures generated before them, so the
// calls form no cycle and every generated program ends.
struct SProgramModel
{
    std::vector<SRecordType> mRecords;
    std::vector<SProcedure> mProcedures;
    std::int32_t mCallable = 0;     // procedures 0 .. mCallable - 1 may be called
    std::vector<SVariable> mShared; // DIM SHARED, seen everywhere
    std::vector<SVariable> mLocals; // the current procedure's, parameters first
    std::int32_t mKeyWaits = 0;     // INKEY$ may be read (not while nothing can take a key)
};

} // namespace GenProg
