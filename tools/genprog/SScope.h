#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GenProg
{

// The value kinds a generated variable can hold.
enum class EKind : std::int32_t
{
    Integer = 0,
    Long = 1,
    Single = 2,
    String = 3,
    Record = 4,
};

// A field of a generated user type: a number, a string or a record of an earlier type.
struct SField
{
    std::string mName;
    EKind mKind = EKind::Integer;
    std::int32_t mRecord = -1; // the index of its user type when mKind is Record
};

struct SRecordType
{
    std::string mName;
    std::vector<SField> mFields;
};

// A variable as the code of one procedure sees it: a scalar, an array (mBounds holds the
// upper bound of each dimension) or a record, written as mSpelling.
struct SVariable
{
    std::string mSpelling;
    EKind mKind = EKind::Integer;
    std::int32_t mRecord = -1;
    std::vector<std::int32_t> mBounds;
    // A loop's counter: read, but never assigned or passed by reference, so that every
    // loop ends. While its loop runs it holds a value from mLow to mHigh.
    bool mCounter = false;
    bool mInLoop = false;
    std::int32_t mLow = 0;
    std::int32_t mHigh = 0;
};

// A parameter of a generated SUB or FUNCTION: by reference, a scalar, a record or a whole
// array (of the shape in mBounds, which every array passed to it has).
struct SParameter
{
    SVariable mVariable;
    std::string mDeclaration; // as written in the parameter list
};

struct SProcedure
{
    std::string mName;
    bool mFunction = false;
    EKind mResult = EKind::Integer; // of a FUNCTION
    std::vector<SParameter> mParameters;
};

} // namespace GenProg
