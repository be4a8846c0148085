// Frames handed out again for later calls of a procedure, compiled from source by the real
// parser.
#include "qbasic/CCP437Encoder.h"
#include "qbasic/Interpreter/CFramePool.h"
#include "qbasic/Parser/CParser.h"
#include "util/CMemoryStream.h"
#include "util/Contracts.h"

#include <gtest/gtest.h>

namespace QBasic::Interpreter
{
namespace
{

using Program::CValue;

// Binds aArguments, which hold no reference: no parameter leads to a caller's variable.
void Bind(CStackFrame& aFrame, std::vector<CValue> aArguments)
{
    // The resolver answers null, which is enough for argument lists that hold no reference.
    aFrame.Bind(aArguments, [](const CVariable&) -> CValue* { return nullptr; });
}

// Parses the source into a program. EXPECT rather than ASSERT reports a parse failure and still
// returns the program.
Program::CProgramPtr Compile(std::string_view aSource)
{
    Util::CMemoryStream stream(aSource);
    const CCP437Encoder encoder;
    Parser::CParser parser(stream, encoder);
    parser.Parse();
    EXPECT_TRUE(parser.Success());
    return parser.GetProgram();
}

// Twice has one INTEGER parameter n, which is variable 0 in its frame, and a local named local.
// Other takes no parameters; it gives the third test a second, mismatched pool.
const std::string_view Source = "DECLARE FUNCTION Twice% (n AS INTEGER)\n"
                                "DECLARE SUB Other ()\n"
                                "FUNCTION Twice% (n AS INTEGER)\n"
                                "  local = n\n"
                                "  Twice% = local * 2\n"
                                "END FUNCTION\n"
                                "SUB Other\n"
                                "END SUB\n";

TEST(CFramePoolTest, AReturnedFrameComesBackAtTheStartWithFreshLocals)
{
    const Program::CProgramPtr program = Compile(Source);
    // The pool makes frames for Twice alone.
    CFramePool pool(*program->FindProcedure(Program::CIdentifier("Twice")));

    CStackFrame* frame = pool.Take();
    Bind(*frame, {CValue::Integer(3)});
    const std::int32_t local = frame->Variables().Table().Find(Program::CIdentifier("local"));
    // The local is set to 3 so that the next Take can show it was cleared back to 0.
    ASSERT_TRUE(frame->Variables().Variable(local).Set({}, 0, CValue::Integer(3)));
    const CStackFrame* first = frame;
    pool.Give(frame);

    frame = pool.Take();
    // The returned frame is handed out again instead of a new one being made.
    EXPECT_EQ(frame, first);
    EXPECT_EQ(frame->Pool(), &pool);
    EXPECT_EQ(frame->Variables().Variable(local).Values()[0].IntegralValue(), 0);
    Bind(*frame, {CValue::Integer(-4)});
    // Binding writes the argument into variable 0, the parameter n.
    EXPECT_EQ(frame->Variables().Variable(0).Values()[0].IntegralValue(), -4);

    // A frame still on the call stack is another one, and frames go back in the order they left.
    CStackFrame* inner = pool.Take();
    // While frame is still out, Take has to make a second frame.
    EXPECT_NE(inner, frame);
    // Giving frame back while inner is still out breaks the order: frames must return last-out,
    // first-in.
    EXPECT_THROW(pool.Give(frame), Util::CContractViolation);
    pool.Give(inner);
    pool.Give(frame);
    // frame went back last, so it is the first to come out again.
    EXPECT_EQ(pool.Take(), first);
}

TEST(CFramePoolTest, AValueReplacesTheReferenceAnEarlierCallBound)
{
    const Program::CProgramPtr program = Compile(Source);
    CFramePool pool(*program->FindProcedure(Program::CIdentifier("Twice")));
    const Program::CName name(Program::CIdentifier("target"), false, 0);
    const Program::CTypePtr integer = Program::CType::Primitive(Program::EPrimitiveType::Integer);
    CValue target = CValue::Integer(9);

    CStackFrame* frame = pool.Take();
    std::vector<CValue> reference{CValue::Reference(Program::CReference(name, 0, {}, 0, *integer))};
    // The resolver points the reference at target, and the frame's parameter slot then leads
    // straight to it.
    frame->Bind(reference, [&](const CVariable&) { return &target; });
    EXPECT_EQ(frame->mParameterSlots[0], &target);
    EXPECT_TRUE(frame->Variables().Variable(0).HoldsReference());
    pool.Give(frame);

    frame = pool.Take();
    Bind(*frame, {CValue::Integer(5)});
    // A plain value bound on a reused frame points the slot back at the frame's own storage and
    // drops the earlier call's reference.
    EXPECT_EQ(frame->mParameterSlots[0], &frame->Variables().Variable(0).Slot(0));
    EXPECT_EQ(frame->mParameterSlots[0]->IntegralValue(), 5);
}

TEST(CFramePoolTest, ArgumentsAndFramesMustFit)
{
    const Program::CProgramPtr program = Compile(Source);
    CFramePool twice(*program->FindProcedure(Program::CIdentifier("Twice")));
    CFramePool other(*program->FindProcedure(Program::CIdentifier("Other")));

    CStackFrame* frame = twice.Take();
    // Each of these lists fails to fit one INTEGER parameter: no argument, two arguments, or a
    // string.
    EXPECT_THROW(Bind(*frame, {}), Util::CContractViolation);
    EXPECT_THROW(Bind(*frame, {CValue::Integer(1), CValue::Integer(2)}), Util::CContractViolation);
    EXPECT_THROW(Bind(*frame, {CValue::String("1")}), Util::CContractViolation);
    // A frame taken from Twice's pool is refused by Other's pool.
    EXPECT_THROW(other.Give(frame), Util::CContractViolation);
}

} // namespace
} // namespace QBasic::Interpreter
