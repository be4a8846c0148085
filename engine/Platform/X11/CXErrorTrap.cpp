/*
 * Keeps the active traps as a chain through each trap's outer pointer, with ActiveFlag on the
 * innermost trap's flag; the process-wide handler sets that flag, or prints and ignores the error
 * when no trap is active.
 */
#include "engine/Platform/X11/CXErrorTrap.h"

#include <cstdio>

namespace Platform
{

namespace
{

CXErrorTrap* ActiveTrap = nullptr;
bool* ActiveFlag = nullptr;

int OnXError(Display* aDisplay, XErrorEvent* aError)
{
    if (ActiveFlag != nullptr)
    {
        *ActiveFlag = true;
        return 0;
    }
    char text[256] = {};
    XGetErrorText(aDisplay, aError->error_code, text, sizeof text);
    std::fprintf(stderr, "X error ignored: %s (request %d.%d)\n", text, aError->request_code,
                 aError->minor_code);
    return 0;
}

} // namespace

void CXErrorTrap::InstallHandler()
{
    XSetErrorHandler(&OnXError);
}

CXErrorTrap::CXErrorTrap(Display* aDisplay) : mDisplay(aDisplay), mOuter(ActiveTrap)
{
    // Errors of earlier requests belong to whoever made them.
    XSync(mDisplay, False);
    ActiveTrap = this;
    ActiveFlag = &mFailed;
}

CXErrorTrap::~CXErrorTrap()
{
    // Synced before unlinking, so errors of the trap's own requests still land on its flag.
    XSync(mDisplay, False);
    ActiveTrap = mOuter;
    // An error inside a nested trap marks only that trap, not the outer one.
    ActiveFlag = mOuter != nullptr ? &mOuter->mFailed : nullptr;
}

bool CXErrorTrap::Failed()
{
    XSync(mDisplay, False);
    return mFailed;
}

} // namespace Platform
