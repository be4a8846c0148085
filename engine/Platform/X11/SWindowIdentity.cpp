/*
 * Writes a window's identity properties (WM_CLASS, WM_CLIENT_MACHINE, _NET_WM_PID and, when there
 * is one, _NET_WM_ICON) and builds the icon data. LoadWindowIcon reads the image through DevIL as
 * RGBA bytes and appends it at halving sizes, each as width, height and packed pixels, which
 * SetWindowIdentity writes unchanged.
 */
#include "engine/Platform/X11/SWindowIdentity.h"

#include <IL/il.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <unistd.h>

namespace Platform
{

namespace
{

constexpr int SmallestIconSize = 16;

// Appends one icon size, each pixel the nearest of the source (pixel art scaled by
// whole factors stays exact).
void AppendIcon(std::vector<long>& aIcon, const std::vector<std::uint8_t>& aRgba, int aXSize, int aYSize,
                int aDivisor)
{
    // Integer division drops the remainder: a 100 × 60 source at divisor 2 gives 50 × 30.
    const int xSize = aXSize / aDivisor;
    const int ySize = aYSize / aDivisor;
    // Each icon in the property is its width, its height, then width × height pixels row by row.
    aIcon.push_back(xSize);
    aIcon.push_back(ySize);
    for (int y = 0; y < ySize; ++y)
    {
        for (int x = 0; x < xSize; ++x)
        {
            // The top-left source pixel of each divisor × divisor block, 4 bytes per pixel.
            const std::uint8_t* pixel =
                &aRgba[(static_cast<std::size_t>(y * aDivisor) * static_cast<std::size_t>(aXSize) +
                        static_cast<std::size_t>(x * aDivisor)) *
                       4];
            // Packs the RGBA bytes as ARGB: alpha in bits 24 to 31, red 16 to 23, green 8 to 15,
            // blue 0 to 7.
            aIcon.push_back(static_cast<long>(static_cast<unsigned long>(pixel[3]) << 24 |
                                              static_cast<unsigned long>(pixel[0]) << 16 |
                                              static_cast<unsigned long>(pixel[1]) << 8 | pixel[2]));
        }
    }
}

} // namespace

void SetWindowIdentity(Display* aDisplay, Window aWindow, const SWindowIdentity& aIdentity)
{
    // XClassHint's fields are non-const char*; XSetClassHint reads them.
    XClassHint classHint{const_cast<char*>(aIdentity.mName.c_str()),
                         const_cast<char*>(aIdentity.mClass.c_str())};
    XSetClassHint(aDisplay, aWindow, &classHint);

    char host[256] = {};
    // One byte short of the buffer, so the zero ending the name stays even when gethostname
    // truncates.
    if (gethostname(host, sizeof host - 1) == 0)
    {
        char* hostName = host;
        XTextProperty machine{};
        if (XStringListToTextProperty(&hostName, 1, &machine) != 0)
        {
            XSetWMClientMachine(aDisplay, aWindow, &machine);
            XFree(machine.value);
        }
    }
    // A long, as Xlib takes format-32 property data as an array of longs.
    const long pid = getpid();
    XChangeProperty(aDisplay, aWindow, XInternAtom(aDisplay, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    if (!aIdentity.mIcon.empty())
    {
        XChangeProperty(aDisplay, aWindow, XInternAtom(aDisplay, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(aIdentity.mIcon.data()),
                        static_cast<int>(aIdentity.mIcon.size()));
    }
}

std::vector<long> LoadWindowIcon(const std::string& aPath)
{
    ilInit();
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    std::vector<long> icon;
    if (ilLoadImage(aPath.c_str()) == IL_TRUE)
    {
        const int xSize = ilGetInteger(IL_IMAGE_WIDTH);
        const int ySize = ilGetInteger(IL_IMAGE_HEIGHT);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(xSize) * static_cast<std::size_t>(ySize) * 4);
        // DevIL keeps PNG rows top first, as the icon property wants them.
        ilCopyPixels(0, 0, 0, static_cast<ILuint>(xSize), static_cast<ILuint>(ySize), 1, IL_RGBA,
                     IL_UNSIGNED_BYTE, rgba.data());
        // Halves while both sides stay at least 16: a 64 × 64 source gives 64, 32 and 16; one
        // under 16 on a side gives no icon.
        for (int divisor = 1; xSize / divisor >= SmallestIconSize && ySize / divisor >= SmallestIconSize;
             divisor *= 2)
        {
            AppendIcon(icon, rgba, xSize, ySize, divisor);
        }
    }
    ilBindImage(0);
    ilDeleteImages(1, &image);
    // A failed load leaves its error behind; the texture module checks the error
    // state after its own loads and must not find ours.
    while (ilGetError() != IL_NO_ERROR)
    {
    }
    return icon;
}

} // namespace Platform
