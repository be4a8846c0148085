/*
 * Tests identifiers and the variable table. An identifier splits off one trailing type suffix from
 * its name. Equality, hashing and ordering use only the name, with case folded. The table numbers
 * its slots in the order of Add and finds them with the same folded comparison, so names that
 * differ only in case or suffix count as duplicates.
 */
#include "qbasic/Program/CIdentifier.h"
#include "qbasic/Program/CVariableTable.h"

#include <gtest/gtest.h>

namespace
{

using namespace QBasic::Program;

TEST(CIdentifier, SplitsNameAndSuffix)
{
    struct SCase
    {
        const char* mText;
        const char* mName;
        ESuffix mSuffix;
    };
    // Only %, &, ! and $ are split off as suffixes here; "X#" keeps # in its name with suffix
    // None, and a dot stays part of the name.
    const SCase cases[] = {
        {"A%", "A", ESuffix::Integer},  {"total&", "total", ESuffix::Long}, {"x!", "x", ESuffix::Single},
        {"name$", "name", ESuffix::String}, {"X#", "X#", ESuffix::None},    {"hero.x", "hero.x", ESuffix::None},
        {"Q", "Q", ESuffix::None},
    };
    for (const SCase& test : cases)
    {
        const CIdentifier identifier(test.mText);
        EXPECT_EQ(identifier.Name(), test.mName) << test.mText;
        EXPECT_EQ(identifier.Suffix(), test.mSuffix) << test.mText;
        // Identifier() returns the original text with its case and suffix unchanged.
        EXPECT_EQ(identifier.Identifier(), test.mText);
    }
    EXPECT_THROW(CIdentifier(""), Util::CContractViolation);
    // Empty text, or a suffix with no name before it, throws.
    EXPECT_THROW(CIdentifier("$"), Util::CContractViolation);
}

TEST(CIdentifier, ComparesNamesIgnoringCaseAndSuffix)
{
    EXPECT_EQ(CIdentifier("Hero"), CIdentifier("HERO$"));
    EXPECT_EQ(CIdentifier("Hero").Hash(), CIdentifier("HERO$").Hash());
    EXPECT_EQ(CIdentifier("score%"), CIdentifier("Score"));
    EXPECT_FALSE(CIdentifier("Hero") == CIdentifier("Heroes"));
    // Because # is not split off, "X#" and "X" have different names.
    EXPECT_FALSE(CIdentifier("X#") == CIdentifier("X"));

    EXPECT_LT(CIdentifier("apple").Compare(CIdentifier("BANANA")), 0);
    EXPECT_GT(CIdentifier("b").Compare(CIdentifier("A")), 0);
    // A name that is a prefix of another sorts first, so "ab" comes before "AB.c".
    EXPECT_LT(CIdentifier("ab").Compare(CIdentifier("AB.c")), 0);
    EXPECT_EQ(CIdentifier("MiXeD").Compare(CIdentifier("mixed!")), 0);
    EXPECT_TRUE(CIdentifier("a") < CIdentifier("B"));
}

TEST(CVariableTable, SlotsFollowDeclarationOrderAndLookupFoldsCase)
{
    const CVariableInfoPtr integer =
        std::make_shared<const CVariableInfo>(CType::Primitive(EPrimitiveType::Integer), std::vector<std::int32_t>{});
    CVariableTable table;
    // Add returns the new slot: count% gets 0, then Name$ gets 1.
    EXPECT_EQ(table.Add(CIdentifier("count%"), integer), 0);
    EXPECT_EQ(table.Add(CIdentifier("Name$"), integer), 1);
    EXPECT_EQ(table.Size(), 2);

    EXPECT_EQ(table.Find(CIdentifier("COUNT")), 0);
    EXPECT_EQ(table.Find(CIdentifier("name")), 1);
    EXPECT_EQ(table.Find(CIdentifier("other")), -1);
    EXPECT_EQ(table.Identifier(1).Identifier(), "Name$"); // as declared
    EXPECT_EQ(&table.Info(0), integer.get());

    // "Count&" folds to the same name as "count%", so adding it is a duplicate and throws.
    EXPECT_THROW(table.Add(CIdentifier("Count&"), integer), Util::CContractViolation);
    // With two slots, index 2 is one past the end; out-of-range reads throw.
    EXPECT_THROW(table.Info(2), Util::CContractViolation);
    EXPECT_THROW(table.Identifier(-1), Util::CContractViolation);
}

TEST(CVariableTable, ManyNamesOfOneLengthStayDistinct)
{
    const CVariableInfoPtr integer =
        std::make_shared<const CVariableInfo>(CType::Primitive(EPrimitiveType::Integer), std::vector<std::int32_t>{});
    CVariableTable table;
    // Adds 2000 names that are all six characters long (v10000 to v11999); each is then looked up
    // in upper case and must give back its insertion index.
    for (int i = 0; i < 2000; ++i)
    {
        table.Add(CIdentifier("v" + std::to_string(10000 + i)), integer);
    }
    for (int i = 0; i < 2000; ++i)
    {
        ASSERT_EQ(table.Find(CIdentifier("V" + std::to_string(10000 + i))), i);
    }
}

} // namespace
