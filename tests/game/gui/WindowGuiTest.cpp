/*
 * Drives the running game through its X window and checks what it shows and does. The areas
 * covered are scaling the 320 by 192 test screen into any window size, screenshots to disk and to
 * the clipboard, full screen and maximised state kept in settings.conf, placement on the monitor
 * under the pointer, window properties, signals, and key repeat. Most tests start the test
 * program, press keys through CGameRun, and poll captures with WaitFor or WaitUntil. Pixels are
 * read through SShot by ShowsScreen and BarColumns. CSmallDisk, CTwoMonitors and CClipboardManager
 * each change the environment for as long as they live and undo the change in their destructors.
 */
#include "CGameRun.h"
#include "CWindowManager.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

#include "tests/engine/Gui/CXDriver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <atomic>
#include <csignal>
#include <optional>
#include <fstream>
#include <iterator>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

namespace
{

using GameTests::CGameRun;
using GameTests::TestProgram;
using Picture = std::vector<std::uint32_t>;
using namespace std::chrono_literals;


// Captured pixels compare as 0xRRGGBB. The test program sets palette colours 1 and 2 to full red
// and full green, which these constants match.
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;

// A capture together with its size. At indexes the pixels row by row through vector::at, so any
// out-of-range coordinate throws instead of reading past the pixels.
struct SShot
{
    int mXSize = 0;
    int mYSize = 0;
    Picture mPixels;

    std::uint32_t At(int aX, int aY) const
    {
        return mPixels.at(static_cast<std::size_t>(aY) * static_cast<std::size_t>(mXSize) +
                          static_cast<std::size_t>(aX));
    }
};

SShot Shoot(CGameRun& aGame)
{
    SShot shot;
    // Capture fills both size fields while returning the pixels.
    shot.mPixels = aGame.Capture(shot.mXSize, shot.mYSize);
    return shot;
}

// The program's screen shown at aFactor window pixels per screen pixel, its
// top-left corner at (aX, aY), black around it: the marker column (the first of
// the bar that Right draws, rows 100 to 120) covers exactly aFactor window columns.
bool ShowsScreen(const SShot& aShot, int aX, int aY, int aFactor)
{
    // Example for a 700 by 500 window at factor 2: right = 30 + 640 = 670 and bottom = 58 + 384 =
    // 442, so bands of 30 and 58 pixels surround the picture.
    const int right = aX + 320 * aFactor;
    const int bottom = aY + 192 * aFactor;
    // Each edge must either be the window's own edge or have a black pixel just outside it. When
    // there is a top band, the corner (0, 0) must also be black.
    const bool bands = (aY == 0 || (aShot.At(aShot.mXSize / 2, aY - 1) == Black && aShot.At(0, 0) == Black)) &&
                       (bottom == aShot.mYSize || aShot.At(aShot.mXSize / 2, bottom) == Black) &&
                       (aX == 0 || aShot.At(aX - 1, aY + 10) == Black) &&
                       (right == aShot.mXSize || aShot.At(right, aY + 10) == Black);
    // Screen row 110 lies inside the marker's rows 100 to 120.
    const int markerY = aY + 110 * aFactor;
    // The marker must span exactly aFactor window columns: green at aX and at aX + aFactor - 1,
    // red at aX + aFactor. It must also begin exactly at screen row 100, red one window row above
    // and green on it. Together these pin down both the factor and the offsets.
    return bands && aShot.At(aX, aY) == Red && aShot.At(right - 1, bottom - 1) == Red &&
           aShot.At(aX, markerY) == Green && aShot.At(aX + aFactor - 1, markerY) == Green &&
           aShot.At(aX + aFactor, markerY) == Red && aShot.At(aX, aY + 100 * aFactor - 1) == Red &&
           aShot.At(aX, aY + 100 * aFactor) == Green;
}

// Assumes a 960-wide window at factor 3. Row 330 is screen row 110, inside the bar, and each
// screen column covers three window pixels. So five drawn columns give 15 green pixels and a count
// of 5.
int BarColumns(CGameRun& aGame)
{
    const SShot shot = Shoot(aGame);
    int green = 0;
    for (int x = 0; x < shot.mXSize; ++x)
    {
        green += shot.At(x, 110 * 3) == Green ? 1 : 0;
    }
    return green / 3;
}

void StartTestProgram(CGameRun& aGame)
{
    CGameRun::Settle(1s);
    aGame.Press("Return"); // New Game
    // Return on the menu's first entry, New Game, starts the test program; its red fill reaching
    // the first pixel marks the start.
    ASSERT_TRUE(aGame.WaitFor([](const Picture& aPicture) { return aPicture.front() == Red; })) << aGame.Log();
}

// The program started, with the marker column at its left edge.
void StartWithMarker(CGameRun& aGame)
{
    StartTestProgram(aGame);
    aGame.Press("Right");
    // 330 * 960 is window pixel (0, 330) of a 960-wide window. That is screen row 110 of column 0
    // at factor 3, which turns green after the first Right.
    ASSERT_TRUE(aGame.WaitFor([](const Picture& aPicture) { return aPicture[330 * 960] == Green; }));
}

std::string ReadFile(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    // Reads the whole file byte for byte. A missing file gives an empty string, which the settings
    // checks then report.
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(WindowGuiTest, AnyWindowSizeShowsTheScreenAtTheLargestWholeFactorCentredOnBlack)
{
    CGameRun game(TestProgram);
    StartWithMarker(game);
    struct SCase
    {
        int mXSize;
        int mYSize;
        int mX;
        int mY;
        int mFactor;
    };
    // Worked cases: 1280 by 800 allows factor min(1280/320, 800/192) = 4, a 768-high picture with
    // 16-pixel bands. 700 by 500 allows 2, leaving bands of 30 and 58. 960 by 576 is exactly
    // factor 3 with no bands.
    for (const SCase& each : {SCase{1280, 800, 0, 16, 4}, SCase{700, 500, 30, 58, 2}, SCase{960, 576, 0, 0, 3}})
    {
        game.Resize(each.mXSize, each.mYSize);
        // The size is awaited first, then the picture is polled, since the drawing can lag the
        // resize.
        ASSERT_TRUE(game.WaitForSize(each.mXSize, each.mYSize));
        EXPECT_TRUE(game.WaitUntil([&]()
                                 { return ShowsScreen(Shoot(game), each.mX, each.mY, each.mFactor); }))
            << each.mXSize << "x" << each.mYSize;
    }
    // Too small for even one screen pixel per window pixel: the largest fit.
    game.Resize(240, 200);
    ASSERT_TRUE(game.WaitForSize(240, 200));
    // At 240 by 200 the picture is scaled down to 240 by 144 (240/320 = 0.75) and centred at y =
    // 28. Rows 28 to 171 are then red and rows 27 and 172 are black.
    EXPECT_TRUE(game.WaitUntil(
        [&]()
        {
            const SShot shot = Shoot(game);
            return shot.At(120, 27) == Black && shot.At(120, 172) == Black && shot.At(120, 100) == Red &&
                   shot.At(0, 28) == Red && shot.At(239, 171) == Red;
        }));
}

TEST(WindowGuiTest, F12SavesThePictureAsShownInTheScreenshotsFolderAndLogsItsPath)
{
    CGameRun game(TestProgram);
    StartWithMarker(game);
    game.Resize(700, 500);
    // At 700 by 500 the screen is shown at factor 2, so the saved file should be 640 by 384.
    ASSERT_TRUE(game.WaitUntil([&]() { return ShowsScreen(Shoot(game), 30, 58, 2); }));
    game.Press("F12");
    // Waiting for the log line ensures the file exists before the folder is listed.
    ASSERT_TRUE(game.WaitForLog("Screenshot saved to ")) << game.Log();
    const std::filesystem::path folder = game.LocalDirectory() / "Screenshots";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        files.push_back(entry.path());
    }
    // Exactly one file is expected, since this is the first F12 in a fresh local directory.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(game.Log().find("Screenshot saved to " + files[0].string()), std::string::npos) << game.Log();
    EXPECT_EQ(files[0].extension(), ".png");
    int xSize = 0;
    int ySize = 0;
    const Picture saved = GameTests::LoadPicture(files[0], xSize, ySize);
    // The picture without the bands, two window pixels per screen pixel.
    EXPECT_EQ(xSize, 640);
    EXPECT_EQ(ySize, 384);
    EXPECT_EQ(saved.at(0), Red);
    // Row 220 is screen row 110 at factor 2; columns 0 and 1 hold the marker, and column 2 is red
    // again.
    EXPECT_EQ(saved.at(220 * 640 + 1), Green);
    EXPECT_EQ(saved.at(220 * 640 + 2), Red);
    // A second shot must add a second file rather than replace the first.
    game.Press("F12");
    ASSERT_TRUE(game.WaitUntil([&]()
                             { return std::distance(std::filesystem::directory_iterator(folder),
                                                    std::filesystem::directory_iterator()) == 2; }));
}

// A small tmpfs mounted over a folder for as long as this lives (mounting needs
// root; Mounted() says whether it worked).
class CSmallDisk
{
public:
    explicit CSmallDisk(const std::filesystem::path& aFolder) : mFolder(aFolder)
    {
        // A 64 KiB tmpfs over aFolder hides the folder's earlier contents until it is unmounted.
        // Any mount failure just leaves mMounted false.
        mMounted = mount("tmpfs", aFolder.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~CSmallDisk()
    {
        if (mMounted)
        {
            // MNT_DETACH detaches the mount even while files on it are still open.
            umount2(mFolder.c_str(), MNT_DETACH);
        }
    }
    CSmallDisk(const CSmallDisk&) = delete;
    CSmallDisk& operator=(const CSmallDisk&) = delete;

    bool Mounted() const { return mMounted; }
    // Writes a file until the disk is full.
    void Fill() const
    {
        // Writes 1 KiB blocks, flushing each one, until a write or a flush fails, so the filler
        // takes up all the space the tmpfs has.
        std::ofstream filler(mFolder / "filler", std::ios::binary);
        const std::string block(1024, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush())
        {
        }
    }

private:
    std::filesystem::path mFolder;
    bool mMounted = false;
};

TEST(WindowGuiTest, AScreenshotThatDoesNotFitOnTheDiskLeavesNoFileAndIsLogged)
{
    CGameRun game(TestProgram);
    StartWithMarker(game);
    // Mounted over the game's local directory after the game has started; the new tmpfs starts
    // empty.
    const CSmallDisk disk(game.LocalDirectory());
    if (!disk.Mounted())
    {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    const std::filesystem::path folder = game.LocalDirectory() / "Screenshots";
    // The Screenshots folder is made on the tmpfs before it is filled, so only the screenshot's
    // own write can fail.
    std::filesystem::create_directory(folder);
    disk.Fill();
    game.Press("F12");
    // The log must name the folder. Once the removal is logged, the folder must be empty; the
    // filler sits one level up, in the local directory.
    ASSERT_TRUE(game.WaitForLog("Failed to save the screenshot: cannot write " + folder.string())) << game.Log();
    EXPECT_TRUE(game.WaitForLog("the file was removed")) << game.Log();
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(WindowGuiTest, TheTitleMenuScalesWithTheWindow)
{
    CGameRun game;
    int xSize = 0;
    int ySize = 0;
    // Title.png from the build's Data folder. Its 960-wide pixels are sampled with the same index
    // as a capture at the default size.
    const Picture title = GameTests::LoadPicture(BRINDLEMOOR_BIN_DIR "/Data/Title.png", xSize, ySize);
    ASSERT_TRUE(game.WaitFor([&](const Picture& aPicture) { return aPicture[5 * 960 + 5] == title[5 * 960 + 5]; }));
    game.Resize(1280, 800);
    ASSERT_TRUE(game.WaitForSize(1280, 800));
    // Four window pixels for each of the title's three-pixel blocks: the middle of
    // a block is its own colour, whatever the smoothing between blocks.
    const auto scaled = [&]()
    {
        const SShot shot = Shoot(game);
        // At 1280 by 800 and factor 4 the picture spans rows 16 to 783, so rows 8 and 791 lie in
        // the bands.
        if (shot.At(640, 8) != Black || shot.At(640, 791) != Black)
        {
            return false;
        }
        for (const auto& [column, row] : {std::pair{2, 2}, {300, 150}, {40, 170}, {318, 10}, {100, 120}})
        {
            // Screen pixel (column, row) is a 3 by 3 block in the title picture, with its middle
            // at (3 * column + 1, 3 * row + 1). In the window it is a 4 by 4 block at (4 * column,
            // 16 + 4 * row), sampled two pixels in on each axis.
            const std::uint32_t expected = title[static_cast<std::size_t>((3 * row + 1) * 960 + 3 * column + 1)];
            // Near is given a tolerance of 8 for this comparison.
            if (!GameTests::Near(shot.At(4 * column + 2, 16 + 4 * row + 2), expected, 8))
            {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(game.WaitUntil(scaled)) << game.Log();
}

TEST(WindowGuiTest, FullScreenTogglesWithF11AndAltEnterAndIsRememberedWithTheWindowSize)
{
    const GameTests::CWindowManager windowManager;
    {
        CGameRun game(TestProgram);
        StartWithMarker(game);
        game.Press("F11");
        // The virtual screen is 1280 by 1024. Factor min(4, 5.33) = 4 gives 768 rows, centred at y
        // = 128.
        ASSERT_TRUE(game.WaitForSize(1280, 1024)) << "the whole virtual screen";
        EXPECT_TRUE(game.WaitUntil([&]() { return ShowsScreen(Shoot(game), 0, 128, 4); }));
        game.Press("F11");
        ASSERT_TRUE(game.WaitForSize(960, 576));
        EXPECT_TRUE(game.WaitUntil([&]() { return ShowsScreen(Shoot(game), 0, 0, 3); }));
        // The window is resized after leaving full screen, so 800 by 600 becomes the size to
        // remember.
        game.Resize(800, 600);
        ASSERT_TRUE(game.WaitForSize(800, 600));
        // Alt+Enter is sent as a press of Return while Alt_L is held.
        game.KeyDown("Alt_L");
        game.Press("Return");
        game.KeyUp("Alt_L");
        ASSERT_TRUE(game.WaitForSize(1280, 1024));
        game.Press("Return"); // the program ends, and with it the run
        ASSERT_EQ(game.WaitForExit(10s), 0) << game.Log();
        const std::string settings = ReadFile(game.LocalDirectory() / "settings.conf");
        // Full screen is saved as on, while width and height keep the windowed size from before
        // the toggle rather than 1280 by 1024.
        EXPECT_NE(settings.find("window.fullscreen=1\n"), std::string::npos) << settings;
        EXPECT_NE(settings.find("window.width=800\n"), std::string::npos) << settings << game.Log();
        EXPECT_NE(settings.find("window.height=600\n"), std::string::npos) << settings;
    }
    // A fresh run seeded with those settings must open full screen, and F11 must return it to the
    // remembered 800 by 600.
    CGameRun game(
        CGameRun::SSetup{TestProgram, {{"settings.conf", "window.fullscreen=1\nwindow.width=800\nwindow.height=600\n"}}, {}});
    ASSERT_TRUE(game.WaitForSize(1280, 1024)) << "opened full screen";
    game.Press("F11");
    EXPECT_TRUE(game.WaitForSize(800, 600)) << "and back to the remembered size";
}

// Two monitors side by side on the test's screen for as long as this lives: the
// left one aSeam pixels wide (taking the place of the screen's own monitor), the
// right one the rest.
class CTwoMonitors
{
public:
    CTwoMonitors(Display* aDisplay, int aSeam) : mDisplay(aDisplay)
    {
        const Window root = DefaultRootWindow(aDisplay);
        XRRScreenResources* resources = XRRGetScreenResources(aDisplay, root);
        // The first output goes to the left monitor, so that monitor takes the place of the
        // screen's own. With no outputs, None is passed.
        RROutput output = resources->noutput > 0 ? resources->outputs[0] : None;
        const int xSize = DisplayWidth(aDisplay, DefaultScreen(aDisplay));
        const int ySize = DisplayHeight(aDisplay, DefaultScreen(aDisplay));
        Add("left", 0, aSeam, ySize, &output, 1);
        Add("right", aSeam, xSize - aSeam, ySize, nullptr, 0);
        XRRFreeScreenResources(resources);
        // XSync ensures the monitors exist on the server before the game is started.
        XSync(aDisplay, False);
    }
    ~CTwoMonitors()
    {
        for (const char* name : {"left", "right"})
        {
            // Both monitors are deleted by the same name atoms they were created with.
            XRRDeleteMonitor(mDisplay, DefaultRootWindow(mDisplay), XInternAtom(mDisplay, name, False));
        }
        XSync(mDisplay, False);
    }
    CTwoMonitors(const CTwoMonitors&) = delete;
    CTwoMonitors& operator=(const CTwoMonitors&) = delete;

private:
    void Add(const char* aName, int aX, int aXSize, int aYSize, RROutput* aOutputs, int aOutputCount)
    {
        XRRMonitorInfo* monitor = XRRAllocateMonitor(mDisplay, aOutputCount);
        monitor->name = XInternAtom(mDisplay, aName, False);
        monitor->x = aX;
        monitor->width = aXSize;
        monitor->height = aYSize;
        // A nominal physical size in millimetres, a quarter of the pixel size.
        monitor->mwidth = aXSize / 4;
        monitor->mheight = aYSize / 4;
        for (int index = 0; index < aOutputCount; ++index)
        {
            monitor->outputs[index] = aOutputs[index];
        }
        // The server keeps the monitor under its name atom, which the destructor later uses to
        // delete it.
        XRRSetMonitor(mDisplay, DefaultRootWindow(mDisplay), monitor);
        XRRFreeMonitors(monitor);
    }

    Display* mDisplay;
};

TEST(WindowGuiTest, TheWindowOpensCentredOnTheMonitorUnderThePointer)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    struct SCase
    {
        int mSeam;
        int mPointerX;
        int mWindowX;
    };
    // The screen is 1280 wide: centred on it, the window would begin at 160.
    for (const SCase& each : {SCase{1000, 100, 20}, SCase{280, 900, 300}})
    {
        // Worked cases for a 960-wide window. Seam 1000 with the pointer at x 100 puts the window
        // on the left monitor at (1000 - 960) / 2 = 20. Seam 280 with the pointer at 900 puts it
        // on the right monitor, 1000 wide, at 280 + 20 = 300.
        const CTwoMonitors monitors(display, each.mSeam);
        // The pointer is moved before the game starts, since placement follows the pointer at the
        // moment the window opens.
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, each.mPointerX, 500);
        XSync(display, False);
        CGameRun game;
        int x = 0;
        int y = 0;
        Window child = None;
        // Translating the window's origin into root coordinates gives its position whatever frame
        // or parent it has.
        XTranslateCoordinates(game.Display(), game.WindowId(), DefaultRootWindow(game.Display()), 0, 0, &x, &y,
                              &child);
        EXPECT_EQ(x, each.mWindowX) << "seam at " << each.mSeam;
        // Both monitors are the full 1024 high, so the 576-high window starts at 224.
        EXPECT_EQ(y, (1024 - 576) / 2);
    }
    XCloseDisplay(display);
}

// Asks the window manager to maximise or restore the game's window.
void Maximise(CGameRun& aGame, bool aMaximised)
{
    Display* display = aGame.Display();
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = aGame.WindowId();
    request.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = aMaximised ? 1 : 0; // add or remove
    request.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    request.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    // Source indication 1 marks the request as coming from a normal application.
    request.xclient.data.l[3] = 1;
    // Sent to the root with the substructure masks, so a window manager listening there receives
    // it.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask,
               &request);
    XSync(display, False);
}

bool Larger(CGameRun& aGame)
{
    int xSize = 0;
    int ySize = 0;
    aGame.WindowSize(xSize, ySize);
    // Both dimensions must exceed the game's default window size.
    return xSize > CGameRun::WindowXSize && ySize > CGameRun::WindowYSize;
}

TEST(WindowGuiTest, AWindowClosedMaximisedOpensMaximisedAndRestoresToItsOwnSize)
{
    const GameTests::CWindowManager windowManager;
    std::string settings;
    {
        CGameRun game;
        CGameRun::Settle(1s);
        Maximise(game, true);
        ASSERT_TRUE(game.WaitUntil([&]() { return Larger(game); }));
        CGameRun::Settle(500ms);
        game.Signal(SIGTERM);
        ASSERT_EQ(game.WaitForExit(10s), 0) << game.Log();
        settings = ReadFile(game.LocalDirectory() / "settings.conf");
        // Maximised is saved as on, while width and height stay at the default 960 by 576, the
        // size to restore to.
        EXPECT_NE(settings.find("window.maximised=1\n"), std::string::npos) << settings;
        EXPECT_NE(settings.find("window.width=960\n"), std::string::npos) << settings;
        EXPECT_NE(settings.find("window.height=576\n"), std::string::npos) << settings;
    }
    // A fresh run is seeded with the settings text just read back.
    CGameRun game(CGameRun::SSetup{"", {{"settings.conf", settings}}, {}});
    EXPECT_TRUE(game.WaitUntil([&]() { return Larger(game); })) << "opened maximised";
    Maximise(game, false);
    // Removing the maximised state must bring back the default size.
    EXPECT_TRUE(game.WaitForSize(CGameRun::WindowXSize, CGameRun::WindowYSize)) << "restored to its own size";
}

TEST(WindowGuiTest, UnderATilingWindowManagerTheLogFloatsAndTheTileSizeIsNotRemembered)
{
    const GameTests::CWindowManager windowManager(GameTests::CWindowManager::EKind::I3);
    CGameRun game;
    int xSize = 0;
    int ySize = 0;
    // The whole width but the tile's border: the log window floats instead of
    // taking half of it.
    EXPECT_TRUE(game.WaitUntil(
        [&]()
        {
            game.WindowSize(xSize, ySize);
            // 1200 is below the 1280 screen width yet above half of it, so a main window sharing
            // the width with a tiled log window would fail.
            return xSize > 1200;
        }))
        << xSize << "x" << ySize;
    game.Signal(SIGTERM);
    ASSERT_EQ(game.WaitForExit(10s), 0) << game.Log();
    const std::string settings = ReadFile(game.LocalDirectory() / "settings.conf");
    // The tile's size is not stored; the default 960 by 576 remains.
    EXPECT_NE(settings.find("window.width=960\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("window.height=576\n"), std::string::npos) << settings;
}

TEST(WindowGuiTest, TheWindowNamesTheGameCarriesItsIconAndAnswersPings)
{
    CGameRun game;
    Display* display = game.Display();
    const Window window = game.WindowId();
    XClassHint classHint{};
    ASSERT_NE(XGetClassHint(display, window, &classHint), 0);
    EXPECT_STREQ(classHint.res_name, "brindlemoor");
    EXPECT_STREQ(classHint.res_class, "Brindlemoor");
    XFree(classHint.res_name);
    XFree(classHint.res_class);

    // Reads a CARDINAL property as longs, since Xlib returns 32-bit format data as an array of
    // long, up to 1 << 20 items. An absent property gives an empty vector.
    const auto cardinals = [&](const char* aProperty)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::vector<long> values;
        if (XGetWindowProperty(display, window, XInternAtom(display, aProperty, False), 0, 1 << 20, False,
                               XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
            data != nullptr)
        {
            values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
            XFree(data);
        }
        return values;
    };
    const std::vector<long> pid = cardinals("_NET_WM_PID");
    ASSERT_EQ(pid.size(), 1u);
    // Signal 0 only checks that a process with this id exists.
    EXPECT_EQ(kill(static_cast<pid_t>(pid[0]), 0), 0) << "the game's own process";
    // 64, 32 and 16 pixels square, each with its size first.
    const std::vector<long> icon = cardinals("_NET_WM_ICON");
    // Each icon is width, height, then width times height pixels: 4098 + 1026 + 258 = 5382 values.
    ASSERT_EQ(icon.size(), 2u + 64 * 64 + 2u + 32 * 32 + 2u + 16 * 16);
    EXPECT_EQ(icon[0], 64);
    EXPECT_EQ(icon[1], 64);
    // Index 2 + 32 * 64 + 32 is pixel (32, 32) of the 64 by 64 icon, and its top byte is alpha.
    EXPECT_EQ((static_cast<unsigned long>(icon[2 + 32 * 64 + 32]) >> 24) & 0xFF, 0xFFu) << "an opaque middle";

    char host[256] = {};
    // Leaves room for a terminating NUL even if the name fills the buffer.
    gethostname(host, sizeof host - 1);
    XTextProperty machine{};
    ASSERT_NE(XGetWMClientMachine(display, window, &machine), 0);
    // WM_CLIENT_MACHINE must match this host's name.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(machine.value), machine.nitems), host);
    XFree(machine.value);

    // A window manager's ping comes back to the root window with its time stamp.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // Selecting SubstructureNotifyMask on the root lets this connection receive the reply, which
    // is sent there.
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "_NET_WM_PING", False));
    // 4242 serves as the time stamp that the reply must carry back.
    ping.xclient.data.l[1] = 4242;
    // l[2] carries the window being pinged.
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &ping);
    XSync(display, False);
    bool answered = false;
    // Polls for up to five seconds, every 20 ms, for a ClientMessage on the root with the same
    // ping atom and time stamp.
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         !answered && std::chrono::steady_clock::now() < deadline;)
    {
        while (!answered && XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
            answered = event.type == ClientMessage && event.xclient.data.l[0] == ping.xclient.data.l[0] &&
                       event.xclient.data.l[1] == 4242 && event.xclient.window == DefaultRootWindow(display);
        }
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(answered);
    // Stops listening on the root so that later events do not pile up on this connection.
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
}

TEST(WindowGuiTest, TermInterruptAndHangUpEndTheRunLikeQuit)
{
    // Each signal gets a fresh run of its own.
    for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}})
    {
        CGameRun game;
        CGameRun::Settle(1s);
        game.Signal(signal);
        EXPECT_EQ(game.WaitForExit(10s), 0) << name << "\n" << game.Log();
        const std::string log = game.Log();
        // The later lines are searched from the signal line's position, so they must come after
        // it.
        const std::size_t received = log.find(std::string("Signal ") + name + " received: quitting");
        EXPECT_NE(received, std::string::npos) << log;
        EXPECT_NE(log.find("Core module destroyed", received), std::string::npos) << log;
        EXPECT_NE(log.find("OpenGL context deleted", received), std::string::npos) << log;
    }
}

TEST(WindowGuiTest, TheLogWindowsCloseBoxHidesItAndF9ShowsItAgain)
{
    const GameTests::CWindowManager windowManager;
    CGameRun game(TestProgram);
    Display* display = game.Display();
    Window console = 0;
    // The log window's id is polled until it is nonzero, since it may appear after the game
    // window.
    ASSERT_TRUE(game.WaitUntil([&]() { return (console = game.ConsoleWindowId()) != 0; })) << game.Log();
    const auto mapState = [&]()
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, console, &attributes);
        return attributes.map_state;
    };
    // The close box, as the window manager sends it.
    EngineTests::CXDriver().RequestClose(console);
    // Closing the log window only unmaps it, and the run goes on.
    EXPECT_TRUE(game.WaitUntil([&]() { return mapState() == IsUnmapped; }));
    StartTestProgram(game); // the game goes on without it
    // Focus is moved to the game window so that F9 is delivered to it.
    XSetInputFocus(display, game.WindowId(), RevertToParent, CurrentTime);
    game.Press("F9");
    EXPECT_TRUE(game.WaitUntil([&]() { return mapState() == IsViewable; })) << game.Log();
}

TEST(WindowGuiTest, TheMainWindowDestroyedByAnotherProgramEndsTheRun)
{
    CGameRun game;
    CGameRun::Settle(1s);
    game.DestroyWindow();
    EXPECT_EQ(game.WaitForExit(10s), 0) << game.Log();
    const std::string log = game.Log();
    // The run must end with status 0 and log both the cause and the core module's teardown.
    EXPECT_NE(log.find("The main window was destroyed by another program"), std::string::npos) << log;
    EXPECT_NE(log.find("Core module destroyed"), std::string::npos) << log;
}

TEST(WindowGuiTest, AHeldArrowStopsWhenTheKeyboardGoesElsewhere)
{
    CGameRun game(TestProgram);
    StartTestProgram(game);
    game.KeyDown("Right");
    // Holding Right keeps the bar growing through key repeat, until at least five columns are
    // drawn.
    ASSERT_TRUE(game.WaitUntil([&]() { return BarColumns(game) >= 5; }));
    game.FocusElsewhere();
    // The first pause lets any repeat already under way finish; the two counts taken 600 ms apart
    // must then match.
    CGameRun::Settle(300ms);
    const int columns = BarColumns(game);
    CGameRun::Settle(600ms);
    EXPECT_EQ(BarColumns(game), columns) << "the repeat went on";
    // Right is released only at the end, after the keyboard went elsewhere.
    game.KeyUp("Right");
}

TEST(WindowGuiTest, AHeldArrowReleasedWhileAltIsDownStops)
{
    CGameRun game(TestProgram);
    StartTestProgram(game);
    game.KeyDown("Right");
    ASSERT_TRUE(game.WaitUntil([&]() { return BarColumns(game) >= 5; }));
    // Right is released while Alt_L is down, so the release arrives with a modifier held.
    game.KeyDown("Alt_L");
    game.KeyUp("Right");
    game.KeyUp("Alt_L");
    CGameRun::Settle(300ms);
    const int columns = BarColumns(game);
    CGameRun::Settle(600ms);
    EXPECT_EQ(BarColumns(game), columns) << "the repeat went on";
}

TEST(WindowGuiTest, APlainFileInPlaceOfTheLocalDirectoryShowsNoSlotsAndIsLoggedOnce)
{
    CGameRun game;
    CGameRun::Settle(1s);
    // The local directory is replaced by a plain file while the game runs.
    std::filesystem::remove_all(game.LocalDirectory());
    std::ofstream(game.LocalDirectory()) << "in the way";
    // Two visits to Load Game and back; each one lists the slots, but the failure must be logged
    // only once.
    for (int visit = 0; visit < 2; ++visit)
    {
        game.Press("Down");
        game.Press("Return"); // Load Game
        game.Press("Return"); // Back
        game.Press("Up");
    }
    ASSERT_TRUE(game.WaitForLog("No saved games can be listed: Local data directory already exists as a file"))
        << game.Log();
    const std::string log = game.Log();
    // find and rfind meet only when the text occurs exactly once.
    EXPECT_EQ(log.find("No saved games"), log.rfind("No saved games")) << log;
    EXPECT_EQ(log.find("Controller OnKeyDown() failed"), std::string::npos) << log;
    // Three Downs from the first entry reach Quit.
    for (int step = 0; step < 3; ++step)
    {
        game.Press("Down");
    }
    game.Press("Return"); // Quit: the controller is still there to take it
    EXPECT_EQ(game.WaitForExit(10s), 0) << game.Log();
}

} // namespace

namespace
{

// A clipboard manager of the least kind: it owns CLIPBOARD_MANAGER, and when asked
// to SAVE_TARGETS it takes the PNG picture from the clipboard's owner before
// saying that it is done.
class CClipboardManager
{
public:
    CClipboardManager() : mDisplay(XOpenDisplay(nullptr))
    {
        // A 1 by 1 window, never mapped, serves as the selection owner and as the target of
        // conversions.
        mWindow = XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), 0, 0, 1, 1, 0, 0, 0);
        // Owning CLIPBOARD_MANAGER is what marks this as the clipboard manager for other clients.
        XSetSelectionOwner(mDisplay, Intern("CLIPBOARD_MANAGER"), mWindow, CurrentTime);
        XSync(mDisplay, False);
        // The thread starts only after the display and window are set up. From then on only Serve
        // uses mDisplay until the thread is joined.
        mThread = std::thread([this] { Serve(); });
    }
    ~CClipboardManager()
    {
        // mStop ends the polling loop, and the thread is joined before the display it uses is
        // closed.
        mStop = true;
        if (mThread.joinable())
        {
            mThread.join();
        }
        XCloseDisplay(mDisplay);
    }

    // The picture taken, once a SAVE_TARGETS request has been served.
    std::string Saved()
    {
        // Blocks until Serve has returned, after one served request, the 30-second deadline, or a
        // stop. The join also makes mSaved safe to read here.
        if (mThread.joinable())
        {
            mThread.join();
        }
        return mSaved;
    }

private:
    Atom Intern(const char* aName) { return XInternAtom(mDisplay, aName, False); }

    void Serve()
    {
        // Serving is capped at 30 seconds, so a game that never asks cannot keep the thread alive
        // for ever.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        std::optional<XSelectionRequestEvent> request;
        while (!mStop && std::chrono::steady_clock::now() < deadline)
        {
            // Polling with 10 ms sleeps keeps the loop checking mStop instead of blocking in
            // XNextEvent.
            if (XPending(mDisplay) == 0)
            {
                std::this_thread::sleep_for(10ms);
                continue;
            }
            XEvent event;
            XNextEvent(mDisplay, &event);
            if (event.type == SelectionRequest && event.xselectionrequest.target == Intern("SAVE_TARGETS"))
            {
                // The request is kept so that the final reply can echo its requestor, selection,
                // target, property and time.
                request = event.xselectionrequest;
                // Asks the clipboard's owner for image/png into the SAVED property on mWindow; the
                // answering SelectionNotify is handled below.
                XConvertSelection(mDisplay, Intern("CLIPBOARD"), Intern("image/png"), Intern("SAVED"), mWindow,
                                  CurrentTime);
            }
            else if (event.type == SelectionNotify && request && event.xselection.property != None)
            {
                Atom type = None;
                int format = 0;
                unsigned long count = 0;
                unsigned long after = 0;
                unsigned char* data = nullptr;
                // Passing True deletes the property once it is read; up to 1 << 24 32-bit units
                // are fetched.
                XGetWindowProperty(mDisplay, mWindow, Intern("SAVED"), 0, 1 << 24, True, AnyPropertyType, &type,
                                   &format, &count, &after, &data);
                if (data != nullptr)
                {
                    mSaved.assign(reinterpret_cast<char*>(data), count);
                    XFree(data);
                }
                // This SelectionNotify, carrying the request's own property, tells the requestor
                // that SAVE_TARGETS is done.
                XEvent done{};
                done.xselection.type = SelectionNotify;
                done.xselection.requestor = request->requestor;
                done.xselection.selection = request->selection;
                done.xselection.target = request->target;
                done.xselection.property = request->property;
                done.xselection.time = request->time;
                XSendEvent(mDisplay, request->requestor, False, NoEventMask, &done);
                XSync(mDisplay, False);
                // One served request ends the thread, which is what Saved waits for.
                return;
            }
        }
    }

    Display* mDisplay;
    Window mWindow = None;
    std::atomic<bool> mStop = false;
    std::string mSaved;
    std::thread mThread;
};

TEST(WindowGuiTest, AtExitTheScreenshotIsHandedToTheClipboardManager)
{
    CClipboardManager manager;
    CGameRun game(TestProgram);
    StartWithMarker(game);
    game.Press("F12");
    ASSERT_TRUE(game.WaitForLog("Screenshot saved to ")) << game.Log();
    // Return ends both the program and the run; the handover happens at exit, after F12 has saved
    // a screenshot.
    game.Press("Return"); // the program ends, and with it the run
    EXPECT_EQ(game.WaitForExit(10s), 0) << game.Log();
    const std::string png = manager.Saved();
    // The first eight bytes must be the PNG file signature; the data's size is printed on failure.
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << png.size();
    EXPECT_NE(game.Log().find("handed to the clipboard manager"), std::string::npos) << game.Log();
}

} // namespace
