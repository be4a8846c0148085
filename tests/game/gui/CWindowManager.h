#pragma once

#include <sys/types.h>

namespace GameTests
{

// A real window manager on the test's display for as long as this lives: full
// screen and the window manager's own size changes need one.
class CWindowManager
{
public:
    enum class EKind
    {
        // A stacking one: windows keep the sizes they ask for.
        Openbox,
        // A tiling one: windows get the sizes of their tiles.
        I3,
    };

    explicit CWindowManager(EKind aKind = EKind::Openbox);
    ~CWindowManager();
    CWindowManager(const CWindowManager&) = delete;
    CWindowManager& operator=(const CWindowManager&) = delete;

private:
    pid_t mProcess = -1;
};

} // namespace GameTests
