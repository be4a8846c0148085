#pragma once

#include "engine/Kestrel/IController.h"
#include "engine/Kestrel/ILogger.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine
{

// The guard around every call into the controller: a failure of any kind is
// logged with the call's prefix and the failure's text, the controller is
// destroyed at once, and no further call reaches it.
class CControllerWrapper
{
public:
    // Neither may be null.
    CControllerWrapper(Kestrel::ILogger& aLogger, std::unique_ptr<Kestrel::IController> aController);
    virtual ~CControllerWrapper() = default;

    // True once the controller has failed or has been un-initialised.
    virtual bool IsError() const;
    // aOptions is emptied first and holds the options on success.
    virtual bool GetOptions(std::optional<Kestrel::CControllerOptions>& aOptions);
    virtual bool Initialise(Kestrel::IKestrel& aKestrel);
    // Destroys the controller; a failing destructor (one declared noexcept(false))
    // is logged.
    virtual bool Uninitialise();
    virtual bool OnFrame();
    virtual bool OnKeyDown(Kestrel::EKey aKey);
    virtual bool OnKeyUp(Kestrel::EKey aKey);
    // A tick of one of the controller's timers: its callback is the controller's
    // code, guarded like every other call into it.
    virtual bool OnTimer(const std::function<void()>& aTick);

private:
    // Runs aCall on the controller inside the guard; aPrefix starts the log entry
    // of a failure.
    template <typename TCall> bool Guard(std::string_view aPrefix, TCall&& aCall);
    void Fail(std::string_view aPrefix);

    Kestrel::ILogger& mLogger;
    // Null once the controller has failed or has been un-initialised.
    std::unique_ptr<Kestrel::IController> mController;
};

} // namespace Engine
