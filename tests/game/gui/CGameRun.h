#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct _XDisplay;

namespace GameTests
{

// One run of the real brindlemoor executable on the current X display, from a
// copy placed in a folder of its own so that its Data/ folder can hold a test
// program and its local directory is private. Keys are real X key events (XTest);
// pixels are read back from the window.
class CGameRun
{
public:
    static constexpr int WindowXSize = 960;
    static constexpr int WindowYSize = 576;

    // How a run starts. By default a copy of the built game with its own data.
    struct SSetup
    {
        // The RPG.BAS of this run; empty keeps the game's own.
        std::string mProgram;
        // Files put into the local directory before the start, by name.
        std::map<std::string, std::string> mLocalFiles;
        // An installed executable, run where it is with its installed data,
        // instead of a copy of the built one.
        std::filesystem::path mInstalledExecutable;
    };

    // aProgram is the RPG.BAS of this run; empty keeps the game's own.
    explicit CGameRun(const std::string& aProgram = "");
    explicit CGameRun(const SSetup& aSetup);
    ~CGameRun();
    CGameRun(const CGameRun&) = delete;
    CGameRun& operator=(const CGameRun&) = delete;

    // Presses and releases a key given by its X keysym name ("Down", "Return").
    void Press(const std::string& aKey);
    void KeyDown(const std::string& aKey);
    void KeyUp(const std::string& aKey);

    // The window's picture, 0xRRGGBB per pixel, rows from the top; the window
    // has its first size.
    std::vector<std::uint32_t> Capture();
    // The same at the window's size now, which it gives.
    std::vector<std::uint32_t> Capture(int& aXSize, int& aYSize);
    // The window's client size now.
    void WindowSize(int& aXSize, int& aYSize);
    // Waits until the window has that size; false after aTimeout.
    bool WaitForSize(int aXSize, int aYSize, std::chrono::milliseconds aTimeout = std::chrono::seconds(10));
    // Asks for another size, as a user dragging the window's edge does.
    void Resize(int aXSize, int aYSize);
    // The keyboard goes to another window (as with Alt+Tab or a click elsewhere),
    // and the keys sent from then on go there too.
    void FocusElsewhere();
    // Another program destroys the game's window.
    void DestroyWindow();
    void Signal(int aSignal);
    // Polls aCondition on fresh captures until it holds or aTimeout passes.
    bool WaitFor(const std::function<bool(const std::vector<std::uint32_t>&)>& aCondition,
                 std::chrono::milliseconds aTimeout = std::chrono::seconds(10));
    // Polls aCondition until it holds or aTimeout passes.
    static bool WaitUntil(const std::function<bool()>& aCondition,
                          std::chrono::milliseconds aTimeout = std::chrono::seconds(10));
    // Gives the game time to take a key and draw.
    static void Settle(std::chrono::milliseconds aTime = std::chrono::milliseconds(400));

    std::string Log() const;
    bool WaitForLog(const std::string& aText, std::chrono::milliseconds aTimeout = std::chrono::seconds(10)) const;
    // The exit status once the process has ended, or none after aTimeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds aTimeout);

    std::filesystem::path LocalDirectory() const { return mFolder / "home" / "Brindlemoor"; }
    _XDisplay* Display() const { return mDisplay; }
    unsigned long WindowId() const { return mWindow; }
    // The log window while it is shown; 0 when it is not.
    unsigned long ConsoleWindowId() const;
    std::filesystem::path DataDirectory() const { return mFolder / "Data"; }

private:
    void Start();
    void FindWindow();
    void SendKey(const std::string& aKey, bool aPress);

    std::filesystem::path mFolder;  // the executable's copy, Data/, home/ and the log
    std::filesystem::path mExecutable; // what runs: the copy, or an installed game
    pid_t mProcess = -1;
    _XDisplay* mDisplay = nullptr; // Xlib stays out of this header: its macros clash with the tests'
    unsigned long mWindow = 0;     // an X window ID
    bool mFocusElsewhere = false;  // keys go to whichever window has the focus
};

// A pixel of a picture of the window.
inline std::uint32_t PixelAt(const std::vector<std::uint32_t>& aPicture, int aX, int aY)
{
    return aPicture[static_cast<std::size_t>(aY) * CGameRun::WindowXSize + static_cast<std::size_t>(aX)];
}

// Whether two 0xRRGGBB colours differ by at most aTolerance in every channel.
bool Near(std::uint32_t aColour, std::uint32_t aOther, int aTolerance = 3);

// An image file as 0xRRGGBB pixels, rows from the top.
std::vector<std::uint32_t> LoadPicture(const std::filesystem::path& aPath, int& aXSize, int& aYSize);

} // namespace GameTests
