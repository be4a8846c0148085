#include "CWindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace GameTests
{

namespace
{

// A window manager that follows the desktop conventions says so on the root window.
bool WindowManagerRuns()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool runs = XGetWindowProperty(display, DefaultRootWindow(display),
                                         XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                                         XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
                      count == 1;
    if (data != nullptr)
    {
        XFree(data);
    }
    XCloseDisplay(display);
    return runs;
}

} // namespace

CWindowManager::CWindowManager()
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "openbox";
    char noSession[] = "--sm-disable";
    char* arguments[] = {program, noSession, nullptr};
    const int result = posix_spawnp(&mProcess, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
    {
        throw std::runtime_error("cannot start openbox: run scripts/install-deps");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!WindowManagerRuns())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            throw std::runtime_error("openbox did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

CWindowManager::~CWindowManager()
{
    kill(mProcess, SIGTERM);
    waitpid(mProcess, nullptr, 0);
    // So that the next one is not taken for running before it does.
    if (Display* display = XOpenDisplay(nullptr))
    {
        XDeleteProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False));
        XCloseDisplay(display);
    }
}

} // namespace GameTests
