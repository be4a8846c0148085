/*
 * Records each engine call in the shared event log, then forwards it to its hook when one is set.
 * Tests can steer the controller this way and, from another thread, wait for the calls.
 */
#include "tests/engine/Gui/CTestController.h"

#include <epoxy/gl.h>

namespace EngineTests
{

std::string KeyEvent(const char* aWhat, Kestrel::EKey aKey)
{
    // The key's enum value becomes a number, as in "down 15".
    return std::string(aWhat) + " " + std::to_string(static_cast<int>(aKey));
}

CTestController::CTestController(std::shared_ptr<CEventLog> aLog, SHooks aHooks)
    : mLog(std::move(aLog)), mHooks(std::move(aHooks))
{
}

CTestController::~CTestController()
{
    if (mHooks.mDestroyed)
    {
        mHooks.mDestroyed();
    }
    // Recorded after the hook, so a test that sees "destroyed" knows the hook has run.
    mLog->Append("destroyed");
}

Kestrel::CControllerOptions CTestController::GetOptions()
{
    mLog->Append("GetOptions");
    // Without a hook the display size is XSize by YSize, 322 by 200, with an empty string.
    return mHooks.mGetOptions ? mHooks.mGetOptions() : Kestrel::CControllerOptions(XSize, YSize, "");
}

void CTestController::Initialise(Kestrel::IKestrel& aKestrel)
{
    mLog->Append("Initialise");
    if (mHooks.mInitialise)
    {
        mHooks.mInitialise(aKestrel);
    }
}

void CTestController::OnFrame()
{
    mLog->Append("OnFrame");
    if (mHooks.mOnFrame)
    {
        mHooks.mOnFrame();
        // A frame hook replaces the default clear entirely.
        return;
    }
    // Fills the frame with opaque blue.
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void CTestController::OnKeyDown(Kestrel::EKey aKey)
{
    mLog->Append(KeyEvent("down", aKey));
    if (mHooks.mOnKeyDown)
    {
        mHooks.mOnKeyDown(aKey);
    }
}

void CTestController::OnKeyUp(Kestrel::EKey aKey)
{
    mLog->Append(KeyEvent("up", aKey));
    if (mHooks.mOnKeyUp)
    {
        mHooks.mOnKeyUp(aKey);
    }
}

} // namespace EngineTests
