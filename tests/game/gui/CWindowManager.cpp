/*
 * Starts a window manager (Openbox, or i3 with the repository's test configuration) as a child
 * process with its output discarded. The constructor waits, up to 10 s, until the root window
 * carries _NET_SUPPORTING_WM_CHECK. The destructor terminates and reaps the process, then deletes
 * that property. Deleting it keeps the next instance's wait from seeing the old value and
 * returning before the new manager is up.
 */
#include "CWindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace GameTests
{

namespace
{

// A window manager that follows the desktop conventions says so on the root window.
bool WindowManagerRuns()
{
    // Opens a display of its own for each probe and closes it afterwards.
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
    // Exactly one window ID in the property counts as running. A missing property gives a count of
    // 0.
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

CWindowManager::CWindowManager(EKind aKind)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::vector<std::string> command =
        aKind == EKind::Openbox
            ? std::vector<std::string>{"openbox", "--sm-disable"}
            : std::vector<std::string>{"i3", "-c", BRINDLEMOOR_SOURCE_DIR "/tests/game/gui/i3.conf"};
    std::vector<char*> arguments;
    for (const std::string& argument : command)
    {
        // The spawn call takes non-const char pointers but does not write to the strings. command
        // outlives the call.
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    // posix_spawnp looks up the program on PATH.
    const int result = posix_spawnp(&mProcess, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
    {
        throw std::runtime_error("cannot start " + command[0] + ": run scripts/install-deps");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!WindowManagerRuns())
    {
        // The deadline is checked only after a failed probe, at 50 ms intervals.
        if (std::chrono::steady_clock::now() > deadline)
        {
            throw std::runtime_error(command[0] + " did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

CWindowManager::~CWindowManager()
{
    // SIGTERM lets the window manager end by itself; waitpid reaps it before the property is
    // cleared.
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
