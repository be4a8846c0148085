/*
 * Unit tests for Engine::CControllerWrapper. The wrapper forwards each controller call and returns
 * true on success. An exception from the controller becomes a false return, one logged message
 * starting "Controller X() failed", the error state, and destruction of the controller.
 * CScriptedController records each call, and its own destruction, in a vector owned by the test,
 * so the record outlives it. CListLogger keeps logged messages. CNoKestrel fills the IKestrel
 * parameter and throws if any module is asked for. CallFailing maps a call name to the wrapper
 * method that makes that call.
 */
#include "engine/Engine/CControllerWrapper.h"
#include "engine/Kestrel/IKestrel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Kestrel::EKey;

class CListLogger : public Kestrel::ILogger
{
public:
    void Log(const std::string& aMessage) override { mMessages.push_back(aMessage); }

    std::vector<std::string> mMessages;
};

// Records its calls into a list that outlives it; throws from the call named
// in mFailIn.
class CScriptedController : public Kestrel::IController
{
public:
    // aCalls is held by reference, so the vector must outlive the controller; its destructor
    // writes to it.
    CScriptedController(std::vector<std::string>& aCalls, std::string aFailIn)
        : mCalls(aCalls), mFailIn(std::move(aFailIn))
    {
    }
    // Recording destruction lets the tests count that the wrapper destroys the controller exactly
    // once.
    ~CScriptedController() override { mCalls.push_back("destroyed"); }

    Kestrel::CControllerOptions GetOptions() override
    {
        Call("GetOptions");
        return {640, 480, "Saves"};
    }
    void Initialise(Kestrel::IKestrel&) override { Call("Initialise"); }
    void OnFrame() override { Call("OnFrame"); }
    void OnKeyDown(EKey) override { Call("OnKeyDown"); }
    void OnKeyUp(EKey) override { Call("OnKeyUp"); }

private:
    // The call is recorded before throwing, so a failing call still shows up in the list.
    void Call(const std::string& aName)
    {
        mCalls.push_back(aName);
        if (aName == mFailIn)
        {
            throw std::runtime_error("broken " + aName);
        }
    }

    std::vector<std::string>& mCalls;
    std::string mFailIn;
};

class CNoKestrel : public Kestrel::IKestrel
{
public:
    Kestrel::ICoreModule& Core() override { throw std::logic_error("unused"); }
    Kestrel::IFontModule& Fonts() override { throw std::logic_error("unused"); }
    Kestrel::IShaderModule& Shaders() override { throw std::logic_error("unused"); }
    Kestrel::ITextureModule& Textures() override { throw std::logic_error("unused"); }
    Kestrel::IAudioModule& Audio() override { throw std::logic_error("unused"); }
};

// Makes the controller fail in the named call and makes that call.
bool CallFailing(Engine::CControllerWrapper& aWrapper, const std::string& aCall)
{
    CNoKestrel kestrel;
    std::optional<Kestrel::CControllerOptions> options;
    // GetOptions fills an out-parameter optional instead of returning the options.
    if (aCall == "GetOptions")
        return aWrapper.GetOptions(options);
    if (aCall == "Initialise")
        return aWrapper.Initialise(kestrel);
    if (aCall == "OnFrame")
        return aWrapper.OnFrame();
    if (aCall == "OnKeyDown")
        return aWrapper.OnKeyDown(EKey::A);
    if (aCall == "OnKeyUp")
        return aWrapper.OnKeyUp(EKey::A);
    // Every other name, "OnTimer" included, ends here. For OnTimer the failure comes from the
    // callable the wrapper runs, not from the controller.
    return aWrapper.OnTimer([] { throw std::runtime_error("broken OnTimer"); });
}

TEST(ControllerWrapper, AFailureIsLoggedWithItsPrefixAndDestroysTheControllerOnce)
{
    // Each pass builds a new wrapper whose controller throws in only the named call.
    for (const std::string call : {"GetOptions", "Initialise", "OnFrame", "OnKeyDown", "OnKeyUp", "OnTimer"})
    {
        SCOPED_TRACE(call);
        std::vector<std::string> calls;
        CListLogger logger;
        Engine::CControllerWrapper wrapper(logger, std::make_unique<CScriptedController>(calls, call));
        EXPECT_FALSE(CallFailing(wrapper, call));
        EXPECT_TRUE(wrapper.IsError());
        ASSERT_EQ(logger.mMessages.size(), 1u);
        const std::string prefix = "Controller " + call + "() failed\n";
        EXPECT_EQ(logger.mMessages[0].substr(0, prefix.size()), prefix);
        // After the prefix, the message carries the exception's type name and its what() text.
        EXPECT_NE(logger.mMessages[0].find("std::runtime_error: broken " + call), std::string::npos)
            << logger.mMessages[0];
        EXPECT_EQ(calls.back(), "destroyed");
        // Un-initialising later destroys nothing a second time.
        EXPECT_TRUE(wrapper.Uninitialise());
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "destroyed"), 1);
    }
}

TEST(ControllerWrapper, SuccessfulCallsReachTheControllerAndOptionsComeBack)
{
    std::vector<std::string> calls;
    CListLogger logger;
    Engine::CControllerWrapper wrapper(logger, std::make_unique<CScriptedController>(calls, ""));
    std::optional<Kestrel::CControllerOptions> options;
    CNoKestrel kestrel;
    EXPECT_TRUE(wrapper.GetOptions(options));
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->DisplayXSize(), 640);
    EXPECT_EQ(options->DisplayYSize(), 480);
    EXPECT_EQ(options->LocalDirectoryName(), "Saves");
    EXPECT_TRUE(wrapper.Initialise(kestrel));
    EXPECT_TRUE(wrapper.OnFrame());
    EXPECT_TRUE(wrapper.OnKeyDown(EKey::Left));
    EXPECT_TRUE(wrapper.OnKeyUp(EKey::Left));
    bool ticked = false;
    // The callable runs inside OnTimer, but the controller is not told, which is why "OnTimer" is
    // absent from the expected calls.
    EXPECT_TRUE(wrapper.OnTimer([&] { ticked = true; }));
    EXPECT_TRUE(ticked);
    EXPECT_FALSE(wrapper.IsError());
    EXPECT_TRUE(wrapper.Uninitialise());
    // Once Uninitialise has destroyed the controller, the wrapper reports IsError.
    EXPECT_TRUE(wrapper.IsError());
    EXPECT_EQ(calls, (std::vector<std::string>{"GetOptions", "Initialise", "OnFrame", "OnKeyDown", "OnKeyUp",
                                               "destroyed"}));
    EXPECT_TRUE(logger.mMessages.empty());
}

TEST(ControllerWrapper, AFailedGetOptionsLeavesNoOptions)
{
    std::vector<std::string> calls;
    CListLogger logger;
    Engine::CControllerWrapper wrapper(logger, std::make_unique<CScriptedController>(calls, "GetOptions"));
    // The optional starts filled, so the test shows that a failed GetOptions resets it rather than
    // just leaving it empty.
    std::optional<Kestrel::CControllerOptions> options = Kestrel::CControllerOptions(1, 1, "");
    EXPECT_FALSE(wrapper.GetOptions(options));
    EXPECT_FALSE(options.has_value());
}

TEST(ControllerWrapper, FailuresThatAreNoExceptionsAreCaughtToo)
{
    std::vector<std::string> calls;
    CListLogger logger;
    Engine::CControllerWrapper wrapper(logger, std::make_unique<CScriptedController>(calls, ""));
    // A thrown int still returns false and is logged under the same prefix, with its type named in
    // place of a what() text.
    EXPECT_FALSE(wrapper.OnTimer([] { throw 42; }));
    ASSERT_EQ(logger.mMessages.size(), 1u);
    EXPECT_EQ(logger.mMessages[0], "Controller OnTimer() failed\nUnknown failure of type int");
}

} // namespace
