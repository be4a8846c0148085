/*
 * Pins down the instruction list the parser builds for the main procedure of small programs. Each
 * case pairs a source with the lines DescribeInstructions should give, and ExpectLayouts compares
 * the whole list in order. In those lines ->n is a jump to instruction index n, either forward or
 * back to a loop's top, and <-n is ForNext's jump back. A number after @ on For, Select and Case
 * is a stack offset, so each case shows both the control flow and the stack layout the parser
 * chose.
 */
#include "ParseHelpers.h"

#include <gtest/gtest.h>

namespace QBasic::Parser::Testing
{
namespace
{

using Lines = std::vector<std::string>;

// Name only labels failure messages; Instructions holds every main-procedure instruction, in
// order.
struct SLayoutCase
{
    const char* Name;
    const char* Source;
    Lines Instructions; // of the main procedure
};

// ASSERT inside this helper returns from the helper only, so a source that fails to parse skips
// the rest of that table while the calling test goes on. A layout that does not match marks a
// failure and moves on to the next case.
void ExpectLayouts(const std::vector<SLayoutCase>& aCases)
{
    for (const SLayoutCase& testCase : aCases)
    {
        const SParseResult result = ParseSource(testCase.Source);
        ASSERT_TRUE(result.Program) << testCase.Name << ": " << ParseErrorName(result.Error) << " at "
                                    << result.Line << ":" << result.Pos;
        EXPECT_EQ(DescribeInstructions(result.Program->MainProcedure().Instructions()), testCase.Instructions)
            << testCase.Name;
    }
}

// Each DO becomes two LoopStart instructions, one at each end, and a missing condition shows as a
// bare while or until. The closing word is the opposite of the source: LOOP UNTIL a shows while a,
// and LOOP WHILE a shows until a. EXIT becomes a Branch to the index just past the loop's last
// instruction, over any inner DO, FOR or IF; in the EXIT FOR case that is Branch->6 in a list of
// six.
TEST(InstructionLayoutTest, Loops)
{
    ExpectLayouts({
        {"DO WHILE", "DIM a\nDO WHILE a < 3\na = a + 1\nLOOP\n",
         {"LoopStart while Less% a 3%->3", "Let a@ = Add% a 1%", "LoopStart until->0"}},
        {"bare DO", "DO: LOOP\n", {"LoopStart while->2", "LoopStart until->0"}},
        {"LOOP UNTIL", "DIM a\nDO\nLOOP UNTIL a\n", {"LoopStart while->2", "LoopStart while a->0"}},
        {"LOOP WHILE", "DIM a\nDO\nLOOP WHILE a\n", {"LoopStart while->2", "LoopStart until a->0"}},
        {"FOR", "DIM t\nFOR i = 1 TO 10 STEP 2\nt = t + i\nNEXT\n",
         {"ForInit@0 i@ = 1% TO 10% STEP 2%", "For@0->4", "Let t@ = Add% t i", "ForNext@0<-1"}},
        {"FOR over a LONG", "DIM n AS LONG\nFOR n = 1 TO 100000: NEXT\n",
         {"ForInit@0 n@ = 1% TO 100000&", "For@0->3", "ForNext@0<-1"}},
        {"EXIT FOR passes over a DO",
         "FOR i = 1 TO 3\nDO\nEXIT FOR\nLOOP\nNEXT\n",
         {"ForInit@0 i@ = 1% TO 3%", "For@0->6", "LoopStart while->5", "Branch->6", "LoopStart until->2",
          "ForNext@0<-1"}},
        {"EXIT DO passes over a FOR and an IF",
         "DIM a\nDO\nFOR i = 1 TO 2\nIF a THEN EXIT DO\nNEXT\nLOOP\n",
         {"LoopStart while->7", "ForInit@0 i@ = 1% TO 2%", "For@0->6", "If a->5", "Branch->7", "ForNext@0<-2",
          "LoopStart until->0"}},
    });
}

// An If jumps to the next arm's test, and every arm except the last ends in a Branch past the
// whole block; in the first case If->3 reaches the ELSEIF test, and both Branch->7 go past the
// end. A single-line IF with an empty THEN still gets a Branch over its ELSE. A REM after THEN
// leaves the IF empty, so the next line runs either way.
TEST(InstructionLayoutTest, IfBlocks)
{
    ExpectLayouts({
        {"IF ELSEIF ELSE",
         "DIM a\nIF a = 1 THEN\na = 2\nELSEIF a = 2 THEN\na = 3\nELSE\na = 4\nEND IF\n",
         {"If Equal% a 1%->3", "Let a@ = 2%", "Branch->7", "If Equal% a 2%->6", "Let a@ = 3%", "Branch->7",
          "Let a@ = 4%"}},
        {"IF at the end of the code", "DIM a\nIF a THEN 'block\na = 1\nEND IF\n", {"If a->2", "Let a@ = 1%"}},
        {"single-line with ELSE", "DIM a, b, c\nIF a THEN a = 1: b = 2 ELSE c = 3\nc = 4\n",
         {"If a->4", "Let a@ = 1%", "Let b@ = 2%", "Branch->5", "Let c@ = 3%", "Let c@ = 4%"}},
        {"single-line THEN followed by a colon", "DIM a, b, c\nIF a THEN : b = 1\nc = 2\n",
         {"If a->2", "Let b@ = 1%", "Let c@ = 2%"}},
        {"single-line THEN followed by ELSE", "DIM a, b, c\nIF a THEN ELSE b = 1\nc = 2\n",
         {"If a->2", "Branch->3", "Let b@ = 1%", "Let c@ = 2%"}},
        {"single-line IF inside a single-line IF", "DIM a, b, c\nIF a THEN IF b THEN c = 1\nc = 2\n",
         {"If a->3", "If b->3", "Let c@ = 1%", "Let c@ = 2%"}},
        {"single-line REM", "DIM a\nIF a THEN REM note\na = 1\n", {"If a->1", "Let a@ = 1%"}},
        {"ELSE followed by a colon", "DIM a\nIF a THEN\na = 1\nELSE: a = 2\nEND IF\n",
         {"If a->3", "Let a@ = 1%", "Branch->4", "Let a@ = 2%"}},
    });
}

// All the items of one CASE share a single Case instruction, joined by ;. A Case that does not
// match jumps to the next Case, or to the CASE ELSE body at 7. Case uses its SELECT's offset, and
// nested constructs take later offsets: outer FOR 0, SELECT 3, inner FOR 4.
TEST(InstructionLayoutTest, SelectCaseAndStackOffsets)
{
    ExpectLayouts({
        {"SELECT with every item kind",
         "DIM k\nSELECT CASE k\nCASE 1, 3 TO 5, IS > 10\nk = 0\nCASE 2\nk = 1\nCASE ELSE\nk = 2\nEND SELECT\n",
         {"Select@0 k", "Case@0 1%; 3% TO 5%; IS > 10%->4", "Let k@ = 0%", "Branch->8", "Case@0 2%->7",
          "Let k@ = 1%", "Branch->8", "Let k@ = 2%"}},
        {"STRING selector", "DIM s$\nSELECT CASE s$\nCASE \"a\" TO \"m\"\nEND SELECT\n",
         {"Select@0 s$", "Case@0 \"a\" TO \"m\"->2"}},
        {"FOR in SELECT in FOR",
         "FOR i = 1 TO 2\nSELECT CASE i\nCASE 1\nFOR j = 1 TO 2\nNEXT\nEND SELECT\nNEXT\n",
         {"ForInit@0 i@ = 1% TO 2%", "For@0->8", "Select@3 i", "Case@3 1%->7", "ForInit@4 j@ = 1% TO 2%",
          "For@4->7", "ForNext@4<-5", "ForNext@0<-1"}},
    });
    const SParseResult nested =
        ParseSource("FOR i = 1 TO 2\nSELECT CASE i\nCASE 1\nFOR j = 1 TO 2\nNEXT\nEND SELECT\nNEXT\n"
                    "FOR k = 1 TO 2: NEXT\n");
    ASSERT_TRUE(nested.Program);
    // StackSize counts the slots the main procedure reserves; the nest followed by a separate FOR
    // k is expected to need 7.
    EXPECT_EQ(nested.Program->MainProcedure().StackSize(), 7);
}

// A statement can give several instructions or none: CLOSE #1, 2 gives one Close for each number,
// WIDTH, SCREEN, RANDOMIZE, REM and DEFINT give nothing, and a record assignment becomes Copy
// while a field assignment is a plain Let. Literals are described in decimal, so &H3C8 shows as
// 968%. A SUB argument that is a lone variable is passed as a@, an expression such as a + 1 is
// passed by value, and an array w() shows no @.
TEST(InstructionLayoutTest, OtherStatements)
{
    ExpectLayouts({
        {"implicit array", "a$(3) = \"hi\"\n", {"Let a$(3%)@ = \"hi\""}},
        {"record copy",
         "TYPE Hero\nhp AS INTEGER\nEND TYPE\nDIM p AS Hero, q AS Hero\np = q\np.hp = q.hp\n",
         {"Copy p@ = q@", "Let p@ = q"}},
        {"MID$", "DIM s$, t$\nMID$(s$, 3) = t$\n", {"Mid s$@, 3% = t$"}},
        {"files",
         "DIM f$, s$, a\nOPEN f$ FOR BINARY AS #2\nOPEN \"x\" FOR INPUT AS 1\nCLOSE #1, 2\nGET #1, , a\n"
         "PUT 1, , a\nLINE INPUT #1, s$\nSEEK #1, 10\n",
         {"Open f$ Binary #2%", "Open \"x\" Input #1%", "Close 1%", "Close 2%", "Get 1%, a@", "Put 1%, a@",
          "LineInput 1%, s$@", "Seek 1%, 10%"}},
        {"graphics",
         "DIM sprite(10), buf(2)\nLINE (0, 0)-(319, 191), 15, BF\nLINE (1, 2)-(3, 4), 5, B\nLINE (1, 2)-(3, 4), 5\n"
         "PUT (10, 20), sprite(0), PSET\nPUT (1, 2), sprite(1), AND\nOUT &H3C8, 5\nDEF SEG\n"
         "DEF SEG = VARSEG(buf(0))\nBLOAD \"a.bin\", 0\n",
         {"FilledBox 0%, 0% - 319%, 191%, 15%", "Box 1%, 2% - 3%, 4%, 5%", "Line 1%, 2% - 3%, 4%, 5%",
          "GraphicsPut 10%, 20%, sprite(0%)@ PSet", "GraphicsPut 1%, 2%, sprite(1%)@ And", "Out 968%, 5%",
          "DefSeg VARSEG(buf(0%)@)", "BLoad \"a.bin\""}},
        {"REDIM and extensions", "DIM buf(2)\nREDIM buf(20)\nQB.KEYRATE 5\nQB.KEYRATE 5, 250\nQB.KEYSTOP\n",
         {"Redim buf 20%", "KeyRate(5%)", "KeyRate(5%, 250%)", "KeyStop()"}},
        {"sound extensions", "DIM m$, b$\nQB.PLAY \"CDE\"\nQB.MUSIC m$\nQB.MUSIC m$, b$\nQB.SOUND 440, 2.5\n",
         {"Play(\"CDE\")", "Music(m$)", "Music(m$, b$)", "Sound(440%, 2.5!)"}},
        {"statements without code", "WIDTH 80: SCREEN 13: RANDOMIZE TIMER\nREM x = 1: y\nDEFINT A-Z\nx = 1 ' c\n",
         {"Let x@ = 1%"}},
        {"SUB calls pass lone variables by reference",
         "DECLARE SUB Move (x, y$, v())\nDIM a, s$, w(3)\nMove a + 1, s$, w()\nMove a, \"s\", w()\n",
         {"Call Move(Add% a 1%, s$@, w())", "Call Move(a@, \"s\", w())"}},
    });
}

} // namespace
} // namespace QBasic::Parser::Testing
