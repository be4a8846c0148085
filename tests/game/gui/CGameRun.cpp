/*
 * Runs the built game as a child process on the current X display and drives it as a user would.
 * The constructor makes a private temporary folder, copies the executable and links its Data
 * entries, writes the test program and local files, opens the display, starts the process and
 * waits for its window. Start points XDG_DATA_HOME at the folder's home/ and sends stderr to
 * log.txt, which Log reads. The key methods send XTest events to that window, Capture reads its
 * pixels, and the Wait methods poll until a deadline. The destructor kills the process and removes
 * the folder.
 */
#include "CGameRun.h"

#include <IL/il.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The parent's environment, which Start copies into the child.
extern char** environ;

namespace GameTests
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace
{

const fs::path BinDir = BRINDLEMOOR_BIN_DIR;
// FindWindow matches this name exactly; the console window's name is this followed by a suffix.
constexpr const char* Title = "Brindlemoor";

std::string WindowName(Display* aDisplay, Window aWindow)
{
    // The engine names its window through _NET_WM_NAME (UTF-8); WM_NAME is the fallback.
    const Atom netWmName = XInternAtom(aDisplay, "_NET_WM_NAME", False);
    // _NET_WM_NAME is read only if it has the UTF8_STRING type; up to 1024 32-bit units are asked
    // for.
    const Atom utf8 = XInternAtom(aDisplay, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string name;
    // Only a non-null result counts as a name; otherwise WM_NAME is tried. If neither is set, the
    // name comes back empty.
    if (XGetWindowProperty(aDisplay, aWindow, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr)
    {
        // With an 8-bit property format, count is the byte count. The buffer is copied by length,
        // not up to a terminating NUL.
        name.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        return name;
    }
    char* plain = nullptr;
    if (XFetchName(aDisplay, aWindow, &plain) != 0 && plain != nullptr)
    {
        name = plain;
        XFree(plain);
    }
    return name;
}

// The game's window goes away when its program ends, possibly between a key's
// press and release; requests on a window that is gone are not a test failure.
int IgnoreXError(Display*, XErrorEvent*)
{
    // Returning 0 lets Xlib carry on. The default handler would end the test process.
    return 0;
}

} // namespace

// Compares only the three low bytes, one channel at a time; the top byte is ignored. With
// tolerance 3, 0x102030 is near 0x132030, but 0x142030 is not.
bool Near(std::uint32_t aColour, std::uint32_t aOther, int aTolerance)
{
    for (int shift = 0; shift < 24; shift += 8)
    {
        const int a = static_cast<int>((aColour >> shift) & 0xFF);
        const int b = static_cast<int>((aOther >> shift) & 0xFF);
        if (std::abs(a - b) > aTolerance)
        {
            return false;
        }
    }
    return true;
}

std::vector<std::uint32_t> LoadPicture(const fs::path& aPath, int& aXSize, int& aYSize)
{
    // DevIL is set up once per process. The upper-left origin makes ilCopyPixels give rows from
    // the top.
    static const bool initialised = [] {
        ilInit();
        ilEnable(IL_ORIGIN_SET);
        ilOriginFunc(IL_ORIGIN_UPPER_LEFT);
        return true;
    }();
    (void)initialised;
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    if (!ilLoadImage(aPath.c_str()))
    {
        // The image is deleted before throwing, so a failed load leaves no DevIL image behind.
        ilDeleteImages(1, &image);
        throw std::runtime_error("cannot load " + aPath.string());
    }
    aXSize = ilGetInteger(IL_IMAGE_WIDTH);
    aYSize = ilGetInteger(IL_IMAGE_HEIGHT);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(aXSize * aYSize * 3));
    ilCopyPixels(0, 0, 0, aXSize, aYSize, 1, IL_RGB, IL_UNSIGNED_BYTE, rgb.data());
    ilDeleteImages(1, &image);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(aXSize * aYSize));
    for (std::size_t i = 0; i < pixels.size(); ++i)
    {
        // Packs three bytes into 0xRRGGBB: for example, 0x12, 0x34, 0x56 become 0x123456.
        pixels[i] = static_cast<std::uint32_t>(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
    }
    return pixels;
}

// Delegates with no local files and no installed executable.
CGameRun::CGameRun(const std::string& aProgram) : CGameRun(SSetup{aProgram, {}, {}})
{
}

CGameRun::CGameRun(const SSetup& aSetup)
{
    // mkdtemp replaces XXXXXX in place, so the string's own buffer is passed to it; mFolder is set
    // only after it succeeds.
    std::string folder = (fs::temp_directory_path() / "brindlemoor-gui-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr)
    {
        throw std::runtime_error("cannot make a test folder");
    }
    mFolder = folder;
    // home/ becomes the child's XDG_DATA_HOME; LocalDirectory is its Brindlemoor subfolder.
    fs::create_directories(mFolder / "home");
    mExecutable = aSetup.mInstalledExecutable;
    if (mExecutable.empty())
    {
        // A copy, not a link: the game finds Data/ beside its own resolved path.
        mExecutable = mFolder / "brindlemoor";
        fs::copy_file(BinDir / "brindlemoor", mExecutable);
        fs::create_directories(DataDirectory());
        for (const fs::directory_entry& entry : fs::directory_iterator(BinDir / "Data"))
        {
            // Each entry of the build's Data gets an absolute symlink, so it resolves from the
            // temporary folder.
            fs::create_symlink(fs::absolute(entry.path()), DataDirectory() / entry.path().filename());
        }
    }
    if (!aSetup.mProgram.empty())
    {
        // RPG.BAS may be one of those links. Removing it first keeps the write from going through
        // the link into the build's own Data folder.
        fs::remove(DataDirectory() / "RPG.BAS");
        std::ofstream(DataDirectory() / "RPG.BAS", std::ios::binary) << aSetup.mProgram;
    }
    if (!aSetup.mLocalFiles.empty())
    {
        fs::create_directories(LocalDirectory());
    }
    for (const auto& [name, contents] : aSetup.mLocalFiles)
    {
        std::ofstream(LocalDirectory() / name, std::ios::binary) << contents;
    }
    mDisplay = XOpenDisplay(nullptr);
    if (mDisplay == nullptr)
    {
        throw std::runtime_error("no X display: run the gui tests under scripts/with-xvfb");
    }
    // The handler is process-wide and covers every X request in the tests, not just this
    // display's.
    XSetErrorHandler(IgnoreXError);
    // The process must be started before FindWindow polls for its window.
    Start();
    FindWindow();
}

CGameRun::~CGameRun()
{
    // mProcess is positive only while the child has not been reaped. WaitForExit sets it to -1, so
    // an ended game is not killed or waited for twice.
    if (mProcess > 0)
    {
        kill(mProcess, SIGKILL);
        waitpid(mProcess, nullptr, 0);
    }
    if (mDisplay != nullptr)
    {
        XCloseDisplay(mDisplay);
    }
    std::error_code ignored;
    // The error_code overload keeps a removal failure from throwing out of the destructor.
    fs::remove_all(mFolder, ignored);
}

void CGameRun::Start()
{
    std::vector<std::string> environment;
    // Any XDG_DATA_HOME inherited from the parent is dropped, so the child sees only the one added
    // below.
    for (char** variable = environ; *variable != nullptr; ++variable)
    {
        if (std::string_view(*variable).starts_with("XDG_DATA_HOME="))
        {
            continue;
        }
        environment.emplace_back(*variable);
    }
    environment.push_back("XDG_DATA_HOME=" + (mFolder / "home").string());
    std::vector<char*> environmentPointers;
    for (std::string& variable : environment)
    {
        // These pointers point into the strings of environment, which stay alive until posix_spawn
        // has returned.
        environmentPointers.push_back(variable.data());
    }
    environmentPointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (mFolder / "log.txt").string();
    // log.txt is truncated on each start. Standard output is discarded.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = mExecutable.string();
    char* arguments[] = {program.data(), nullptr};
    // posix_spawn does not search PATH; the executable's full path is used.
    const int result = posix_spawn(&mProcess, program.c_str(), &actions, nullptr, arguments, environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
    {
        throw std::runtime_error("cannot start " + program);
    }
}

namespace
{

// A shown window of the game named aName (the main window's is the title alone,
// the console's caption adds to it), a top-level window or, under a window
// manager, inside its frame.
Window FindGameWindow(Display* aDisplay, Window aParent, int aDepth, const std::string& aName)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(aDisplay, aParent, &root, &parent, &children, &count) == 0)
    {
        return 0;
    }
    // The search stops at the first match. Depth 2 from the root reaches top-level windows and
    // clients inside a window manager's frame.
    for (unsigned i = 0; i < count && found == 0; ++i)
    {
        XWindowAttributes attributes;
        // Unmapped or hidden windows are skipped, along with their children.
        if (XGetWindowAttributes(aDisplay, children[i], &attributes) != 0 && attributes.map_state == IsViewable)
        {
            if (WindowName(aDisplay, children[i]) == aName)
            {
                found = children[i];
            }
            else if (aDepth > 0)
            {
                found = FindGameWindow(aDisplay, children[i], aDepth - 1, aName);
            }
        }
    }
    if (children != nullptr)
    {
        XFree(children);
    }
    return found;
}

} // namespace

unsigned long CGameRun::ConsoleWindowId() const
{
    // Looks from the root every time, so this is 0 whenever the console is not shown.
    return FindGameWindow(mDisplay, DefaultRootWindow(mDisplay), 2, std::string(Title) + " \u2013 Console");
}

void CGameRun::FindWindow()
{
    // Polls every 100 ms for up to 30 s. On timeout the exception carries the game's log.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline)
    {
        mWindow = FindGameWindow(mDisplay, DefaultRootWindow(mDisplay), 2, Title);
        if (mWindow != 0)
        {
            // The window is raised and focused so that XTest key events reach it; XSync makes this
            // happen before returning.
            XRaiseWindow(mDisplay, mWindow);
            XSetInputFocus(mDisplay, mWindow, RevertToParent, CurrentTime);
            XSync(mDisplay, False);
            return;
        }
        std::this_thread::sleep_for(100ms);
    }
    throw std::runtime_error("the game window did not appear; log:\n" + Log());
}

void CGameRun::SendKey(const std::string& aKey, bool aPress)
{
    // The name is turned into a keysym, then into a keycode of this display. If either is missing,
    // the call throws instead of sending nothing.
    const KeySym symbol = XStringToKeysym(aKey.c_str());
    const KeyCode code = XKeysymToKeycode(mDisplay, symbol);
    if (symbol == NoSymbol || code == 0)
    {
        throw std::runtime_error("no key " + aKey);
    }
    // Focus is set again before every key unless FocusElsewhere has been called, after which keys
    // go wherever focus lies.
    if (!mFocusElsewhere)
    {
        XSetInputFocus(mDisplay, mWindow, RevertToParent, CurrentTime);
    }
    // CurrentTime here is a delay of 0, so the event is sent at once. XSync then waits until the
    // server has it.
    XTestFakeKeyEvent(mDisplay, code, aPress ? True : False, CurrentTime);
    XSync(mDisplay, False);
}

void CGameRun::Press(const std::string& aKey)
{
    // Released at once, before the program's own key repeat could start.
    SendKey(aKey, true);
    SendKey(aKey, false);
    // Past the game's 80 ms key spacing, so every press is taken at once.
    std::this_thread::sleep_for(150ms);
}

void CGameRun::KeyDown(const std::string& aKey)
{
    SendKey(aKey, true);
}

void CGameRun::KeyUp(const std::string& aKey)
{
    SendKey(aKey, false);
}

// Pictures of any other size would make PixelAt's fixed row width of WindowXSize wrong, so they
// throw here.
std::vector<std::uint32_t> CGameRun::Capture()
{
    int xSize = 0;
    int ySize = 0;
    std::vector<std::uint32_t> pixels = Capture(xSize, ySize);
    if (xSize != WindowXSize || ySize != WindowYSize)
    {
        throw std::runtime_error("the window is not at its first size");
    }
    return pixels;
}

std::vector<std::uint32_t> CGameRun::Capture(int& aXSize, int& aYSize)
{
    XImage* image = nullptr;
    // A size read just before the window manager changes it asks for more than
    // the window has: read the size again.
    for (int attempt = 0; attempt < 5 && image == nullptr; ++attempt)
    {
        WindowSize(aXSize, aYSize);
        image = XGetImage(mDisplay, mWindow, 0, 0, static_cast<unsigned>(aXSize), static_cast<unsigned>(aYSize),
                          AllPlanes, ZPixmap);
    }
    if (image == nullptr)
    {
        throw std::runtime_error("cannot read the window's picture");
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(aXSize * aYSize));
    for (int y = 0; y < aYSize; ++y)
    {
        for (int x = 0; x < aXSize; ++x)
        {
            // Pixels are stored row by row at y * width + x, keeping only the low 24 bits as
            // 0xRRGGBB.
            pixels[static_cast<std::size_t>(y * aXSize + x)] =
                static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
        }
    }
    XDestroyImage(image);
    return pixels;
}

void CGameRun::WindowSize(int& aXSize, int& aYSize)
{
    XWindowAttributes attributes{};
    // XGetWindowAttributes returns 0 when the window no longer exists.
    if (XGetWindowAttributes(mDisplay, mWindow, &attributes) == 0)
    {
        throw std::runtime_error("the game window is gone");
    }
    aXSize = attributes.width;
    aYSize = attributes.height;
}

bool CGameRun::WaitForSize(int aXSize, int aYSize, std::chrono::milliseconds aTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + aTimeout;
    // do-while: the size is checked at least once, even with a zero timeout, then every 50 ms.
    do
    {
        int xSize = 0;
        int ySize = 0;
        WindowSize(xSize, ySize);
        if (xSize == aXSize && ySize == aYSize)
        {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

void CGameRun::Resize(int aXSize, int aYSize)
{
    // At the screen's corner: a window's picture can be read only where it is on the screen.
    XMoveResizeWindow(mDisplay, mWindow, 0, 0, static_cast<unsigned>(aXSize), static_cast<unsigned>(aYSize));
    XSync(mDisplay, False);
}

void CGameRun::FocusElsewhere()
{
    mFocusElsewhere = true;
    // A window of the test's own, beside the game's: focus on the root window
    // would still send the keys to the window under the pointer.
    const Window other = XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), 0, 0, 20, 20, 0, 0, 0);
    XMapRaised(mDisplay, other);
    XSync(mDisplay, False);
    // XSetInputFocus fails on a window that is not yet viewable. The pause gives the mapping,
    // possibly done through a window manager, time to happen.
    std::this_thread::sleep_for(200ms);
    XSetInputFocus(mDisplay, other, RevertToParent, CurrentTime);
    XSync(mDisplay, False);
}

void CGameRun::DestroyWindow()
{
    // mWindow keeps the old ID afterwards, so later requests on it fail and go to IgnoreXError.
    XDestroyWindow(mDisplay, mWindow);
    XSync(mDisplay, False);
}

void CGameRun::Signal(int aSignal)
{
    // Sends the signal only; waiting for the result is left to WaitForExit.
    kill(mProcess, aSignal);
}

bool CGameRun::WaitUntil(const std::function<bool()>& aCondition, std::chrono::milliseconds aTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + aTimeout;
    // The condition is checked at least once, then every 100 ms until the deadline.
    do
    {
        if (aCondition())
        {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

bool CGameRun::WaitFor(const std::function<bool(const std::vector<std::uint32_t>&)>& aCondition,
                       std::chrono::milliseconds aTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + aTimeout;
    do
    {
        // Each check takes a fresh Capture, which throws if the window is not at its first size.
        if (aCondition(Capture()))
        {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

void CGameRun::Settle(std::chrono::milliseconds aTime)
{
    std::this_thread::sleep_for(aTime);
}

std::string CGameRun::Log() const
{
    // Reads the whole file on each call; if the file is missing, the result is empty.
    std::ifstream file(mFolder / "log.txt");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool CGameRun::WaitForLog(const std::string& aText, std::chrono::milliseconds aTimeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + aTimeout;
    do
    {
        // The whole log is searched each time, so text written before this call also counts.
        if (Log().find(aText) != std::string::npos)
        {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

std::optional<int> CGameRun::WaitForExit(std::chrono::milliseconds aTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + aTimeout;
    do
    {
        int status = 0;
        // WNOHANG returns at once while the child still runs.
        if (waitpid(mProcess, &status, WNOHANG) == mProcess)
        {
            mProcess = -1;
            // A normal exit gives its status. A signal gives 128 plus its number: SIGKILL, 9,
            // gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

} // namespace GameTests
