/*
 * Tests Util::Require: a true condition returns normally, and a false one throws
 * CContractViolation, whose text carries the message and the caller's file and whose Location
 * gives a line.
 */
#include "util/Contracts.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(Contracts, HoldingConditionPasses)
{
    EXPECT_NO_THROW(Util::Require(true, "always holds"));
}

TEST(Contracts, ViolationThrowsWithWhatAndWhere)
{
    try
    {
        Util::Require(1 + 1 == 3, "arithmetic works");
        // Reached only if Require returned on a false condition.
        FAIL() << "no exception";
    }
    catch (const Util::CContractViolation& aViolation)
    {
        const std::string text = aViolation.what();
        EXPECT_NE(text.find("arithmetic works"), std::string::npos);
        EXPECT_NE(text.find("ContractsTest.cpp"), std::string::npos);
        EXPECT_GT(aViolation.Location().line(), 0u);
    }
}

} // namespace
