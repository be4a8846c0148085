#pragma once

#include "qbasic/Program/Expressions/EBinaryOperator.h"
#include "util/Contracts.h"

#include <cstdint>

namespace QBasic::Program
{

// The comparison of a CASE IS item.
enum class ECaseIsOperator : std::int32_t
{
    Less = 0,
    LessOrEqual = 1,
    Greater = 2,
    GreaterOrEqual = 3,
    Equal = 4,
    NotEqual = 5,
};

// The operator that compares the SELECT value with a CASE IS item's value.
inline EBinaryOperator ComparisonOf(ECaseIsOperator aOperator)
{
    switch (aOperator)
    {
    case ECaseIsOperator::Less:
        return EBinaryOperator::Less;
    case ECaseIsOperator::LessOrEqual:
        return EBinaryOperator::LessOrEqual;
    case ECaseIsOperator::Greater:
        return EBinaryOperator::Greater;
    case ECaseIsOperator::GreaterOrEqual:
        return EBinaryOperator::GreaterOrEqual;
    case ECaseIsOperator::Equal:
        return EBinaryOperator::Equal;
    case ECaseIsOperator::NotEqual:
        return EBinaryOperator::NotEqual;
    }
    Util::FailContract("a known CASE IS operator", std::source_location::current());
}

} // namespace QBasic::Program
