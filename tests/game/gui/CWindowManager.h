#pragma once

#include <sys/types.h>

namespace GameTests
{

// A real window manager (openbox) on the test's display for as long as this
// lives: full screen and the window manager's own size changes need one.
class CWindowManager
{
public:
    CWindowManager();
    ~CWindowManager();
    CWindowManager(const CWindowManager&) = delete;
    CWindowManager& operator=(const CWindowManager&) = delete;

private:
    pid_t mProcess = -1;
};

} // namespace GameTests
