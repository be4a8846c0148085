#pragma once

#include "tests/engine/Gui/CEventLog.h"

#include "engine/Kestrel/IController.h"
#include "engine/Kestrel/IKestrel.h"

#include <functional>
#include <memory>
#include <string>

namespace EngineTests
{

// A controller whose every call is recorded in a log that outlives it and can be
// given behaviour per call. By default it fills the frame with mClearColour.
class CTestController : public Kestrel::IController
{
public:
    struct SHooks
    {
        std::function<void(Kestrel::IKestrel&)> mInitialise;
        std::function<void()> mOnFrame;
        std::function<void(Kestrel::EKey)> mOnKeyDown;
        std::function<void(Kestrel::EKey)> mOnKeyUp;
        std::function<Kestrel::CControllerOptions()> mGetOptions;
        // Runs in the destructor, before "destroyed" is recorded.
        std::function<void()> mDestroyed;
    };

    CTestController(std::shared_ptr<CEventLog> aLog, SHooks aHooks);
    ~CTestController() override;

    Kestrel::CControllerOptions GetOptions() override;
    void Initialise(Kestrel::IKestrel& aKestrel) override;
    void OnFrame() override;
    void OnKeyDown(Kestrel::EKey aKey) override;
    void OnKeyUp(Kestrel::EKey aKey) override;

    // The display size a test controller asks for unless told otherwise.
    static constexpr int XSize = 322;
    static constexpr int YSize = 200;

private:
    std::shared_ptr<CEventLog> mLog;
    SHooks mHooks;
};

// The name a key has in the event log ("down 15", "up 9").
std::string KeyEvent(const char* aWhat, Kestrel::EKey aKey);

} // namespace EngineTests
