/*
 * Tests Util::CUsageText, which builds a synopsis and a help text from the tool name, the
 * operands, a description, an option table and a closing note. Text is shared by the tests that
 * use these values.
 */
#include "util/CUsageText.h"

#include <gtest/gtest.h>

namespace Util
{
namespace
{

const CUsageText Text("tool", "FILE", "Does one thing.",
                      {
                          {"--level", "N", "how hard to try"},
                          {"--quiet", "", "say nothing\nat all"},
                      },
                      "Exit status: 0.");

TEST(CUsageTextTest, TheSynopsisListsEveryOptionWithItsValueBeforeTheOperands)
{
    // Options keep their table order, each in brackets with its value name, and the operands come
    // last.
    EXPECT_EQ(Text.Synopsis(), "usage: tool [--level N] [--quiet] FILE");
}

TEST(CUsageTextTest, ALongSynopsisGoesOnUnderItsFirstOption)
{
    const CUsageText text("tool", "FILE", "",
                          {{"--first-option", "FIRST", ""},
                           {"--second-option", "SECOND", ""},
                           {"--third-option", "THIRD", ""}},
                          "");
    // The continuation is indented by 12 spaces, the width of "usage: tool ", so it starts under
    // the first option.
    EXPECT_EQ(text.Synopsis(), "usage: tool [--first-option FIRST] [--second-option SECOND]\n"
                               "            [--third-option THIRD] FILE");
}

TEST(CUsageTextTest, TheHelpPutsEveryOptionsTextInOneColumn)
{
    // The description column is the longest option and value, "--level N" at 9 characters, plus
    // two spaces each side, which is 13. A newline in a description continues at that column.
    EXPECT_EQ(Text.Help(), "usage: tool [--level N] [--quiet] FILE\n"
                           "Does one thing.\n"
                           "\n"
                           "  --level N  how hard to try\n"
                           "  --quiet    say nothing\n"
                           "             at all\n"
                           "\n"
                           "Exit status: 0.\n");
    // An empty operand and an empty closing note leave no trailing text or blank line.
    EXPECT_EQ(CUsageText("game", "", "Plays.", {{"--mute", "", "silent"}}, "").Help(),
              "usage: game [--mute]\nPlays.\n\n  --mute  silent\n");
}

} // namespace
} // namespace Util
