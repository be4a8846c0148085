/*
 * Each call into the controller goes through Guard. Guard requires that the controller still
 * exists, runs the call inside a try block, and on any exception calls Fail. Fail logs the prefix
 * and the text from DescribeFailure, then destroys the controller through Uninitialise. From then
 * on IsError returns true. Callers must check IsError first, because Guard's Require rejects any
 * call once the controller is gone.
 */
#include "engine/Engine/CControllerWrapper.h"

#include "engine/Kestrel/DescribeFailure.h"
#include "util/Contracts.h"

#include <exception>
#include <string>

namespace Engine
{

CControllerWrapper::CControllerWrapper(Kestrel::ILogger& aLogger, std::unique_ptr<Kestrel::IController> aController)
    : mLogger(aLogger), mController(std::move(aController))
{
    Util::Require(mController != nullptr, "the engine is given a controller");
}

bool CControllerWrapper::IsError() const
{
    return mController == nullptr;
}

bool CControllerWrapper::GetOptions(std::optional<Kestrel::CControllerOptions>& aOptions)
{
    // Emptied first so that a throwing GetOptions leaves no stale options behind.
    aOptions.reset();
    return Guard("Controller GetOptions() failed\n", [&] { aOptions = mController->GetOptions(); });
}

bool CControllerWrapper::Initialise(Kestrel::IKestrel& aKestrel)
{
    return Guard("Controller Initialise() failed\n", [&] { mController->Initialise(aKestrel); });
}

bool CControllerWrapper::Uninitialise()
{
    // Destroy the controller through a local, so that mController is already
    // null whatever its destructor does.
    Kestrel::IController* controller = mController.release();
    // The pointer was released before the delete, so mController is null and IsError is true
    // whether or not the destructor throws.
    try
    {
        delete controller;
        return true;
    }
    catch (...)
    {
        mLogger.Log("Controller Uninitialise() failed\n" + Kestrel::DescribeFailure(std::current_exception()));
        return false;
    }
}

bool CControllerWrapper::OnFrame()
{
    return Guard("Controller OnFrame() failed\n", [&] { mController->OnFrame(); });
}

bool CControllerWrapper::OnKeyDown(Kestrel::EKey aKey)
{
    return Guard("Controller OnKeyDown() failed\n", [&] { mController->OnKeyDown(aKey); });
}

bool CControllerWrapper::OnKeyUp(Kestrel::EKey aKey)
{
    return Guard("Controller OnKeyUp() failed\n", [&] { mController->OnKeyUp(aKey); });
}

bool CControllerWrapper::OnTimer(const std::function<void()>& aTick)
{
    // The tick runs as given, but Guard still requires a live controller.
    return Guard("Controller OnTimer() failed\n", aTick);
}

template <typename TCall> bool CControllerWrapper::Guard(std::string_view aPrefix, TCall&& aCall)
{
    Util::Require(mController != nullptr, "no call reaches a failed controller");
    try
    {
        aCall();
        return true;
    }
    catch (...)
    {
        // Fail is called inside the catch block, so std::current_exception still refers to the
        // caught failure when it is logged.
        Fail(aPrefix);
        return false;
    }
}

void CControllerWrapper::Fail(std::string_view aPrefix)
{
    mLogger.Log(std::string(aPrefix) + Kestrel::DescribeFailure(std::current_exception()));
    // The destructor of a failed controller may fail too; its failure is logged
    // like that of any un-initialisation.
    Uninitialise();
}

} // namespace Engine
