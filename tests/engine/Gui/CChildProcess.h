#pragma once

#include <string>
#include <vector>

namespace EngineTests
{

// A program started by a test, its standard error kept in a file.
class CChildProcess
{
public:
    // Starts aArguments[0] with aArguments and the extra environment entries
    // aEnvironment ("NAME=value").
    CChildProcess(const std::vector<std::string>& aArguments, const std::vector<std::string>& aEnvironment);
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // Waits up to aSeconds for the end; its exit status, or -1 when it had to be killed.
    int Wait(int aSeconds);
    void Signal(int aSignal);
    std::string StandardError() const;

private:
    int mPid = -1;
    std::string mErrorFile;
};

} // namespace EngineTests
