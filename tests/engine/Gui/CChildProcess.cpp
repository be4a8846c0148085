/*
 * Starts a test program with posix_spawn and redirects its standard error into a temporary file.
 * StandardError rereads that file on each call, so a test can poll the output while the program
 * runs. Wait polls for the exit until a deadline, and the destructor kills and reaps a program
 * that is still running, then removes the file. mPid becomes -1 once the program has been reaped.
 */
#include "tests/engine/Gui/CChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace EngineTests
{

CChildProcess::CChildProcess(const std::vector<std::string>& aArguments, const std::vector<std::string>& aEnvironment)
{
    // mkstemp replaces the X's in place, so pattern then holds the file's real name.
    char pattern[] = "/tmp/kestrel-test-stderr-XXXXXX";
    const int errorFd = mkstemp(pattern);
    if (errorFd < 0)
    {
        throw std::runtime_error("mkstemp() failed");
    }
    mErrorFile = pattern;
    // The extra entries come ahead of the inherited ones, so a lookup that takes the first match
    // finds them.
    std::vector<std::string> environment(aEnvironment);
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        environment.emplace_back(*entry);
    }
    std::vector<char*> argv;
    for (const std::string& argument : aArguments)
    {
        // The pointers refer into aArguments and environment, which stay alive across the
        // posix_spawn call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment)
    {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    // argv[0] is taken as a path and is not searched for in PATH.
    const int result = posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy as standard error, so the parent's descriptor is no longer
    // needed.
    close(errorFd);
    if (result != 0)
    {
        throw std::runtime_error("posix_spawn() failed for " + aArguments[0]);
    }
}

CChildProcess::~CChildProcess()
{
    if (mPid > 0)
    {
        kill(mPid, SIGKILL);
        // Reaping after SIGKILL leaves no zombie behind.
        waitpid(mPid, nullptr, 0);
    }
    unlink(mErrorFile.c_str());
}

int CChildProcess::Wait(int aSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(aSeconds);
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the program still runs; the check repeats every 20 ms.
    while (waitpid(mPid, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(mPid, SIGKILL);
            waitpid(mPid, &status, 0);
            mPid = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    mPid = -1;
    // A normal exit gives its status, for example 1 after exit(1); an end by a signal, such as an
    // unhandled SIGTERM, gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void CChildProcess::Signal(int aSignal)
{
    kill(mPid, aSignal);
}

std::string CChildProcess::StandardError() const
{
    std::ifstream file(mErrorFile);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace EngineTests
