/*
 * Shows an error message in a small fixed-size dialog with one OK button, on an X connection of
 * its own rather than the engine's. Layout breaks the message into lines and derives the box size
 * from the font; Run builds and maps the window, then loops over events from NextEvent until a
 * key, a click, a close request or the cancel descriptor ends it. Draw repaints from the lines and
 * sizes that Layout stored, and InButton hit-tests the button rectangle that Draw paints, so both
 * must use the same geometry.
 */
#include "engine/Platform/X11/CMessageBox.h"

#include "engine/Platform/X11/CurrentMonitor.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <poll.h>
#include <sstream>

namespace Platform
{

namespace
{

constexpr int Margin = 16;
constexpr int MaxTextWidth = 560;
constexpr int ButtonXSize = 80;
constexpr int ButtonYSize = 28;

} // namespace

CMessageBox::CMessageBox() : mDisplay(XOpenDisplay(nullptr))
{
    if (mDisplay != nullptr)
    {
        // The font is opened only when the display opened; Run shows nothing while it is null.
        mFont = XftFontOpenName(mDisplay, DefaultScreen(mDisplay), "sans-10");
    }
}

CMessageBox::~CMessageBox()
{
    // Without a display neither the font nor the window can exist, so there is nothing to free.
    if (mDisplay == nullptr)
    {
        return;
    }
    if (mFont != nullptr)
    {
        XftFontClose(mDisplay, mFont);
    }
    if (mWindow != None)
    {
        XDestroyWindow(mDisplay, mWindow);
    }
    XCloseDisplay(mDisplay);
}

int CMessageBox::TextWidth(const std::string& aText) const
{
    XGlyphInfo extents{};
    XftTextExtentsUtf8(mDisplay, mFont, reinterpret_cast<const FcChar8*>(aText.data()),
                       static_cast<int>(aText.size()), &extents);
    // xOff is the pen advance of the whole string, which is the width the layout and the centring
    // of the button label use.
    return extents.xOff;
}

void CMessageBox::Layout(const std::string& aMessage)
{
    // Break at spaces so each line fits; a word longer than a line stands alone.
    std::istringstream paragraphs(aMessage);
    std::string paragraph;
    int widest = ButtonXSize;
    // Each newline starts a new line; an empty paragraph still pushes an empty line, which keeps
    // blank lines in the message. Runs of spaces or tabs between words collapse to one space.
    while (std::getline(paragraphs, paragraph))
    {
        std::istringstream words(paragraph);
        std::string line;
        std::string word;
        while (words >> word)
        {
            const std::string candidate = line.empty() ? word : line + " " + word;
            // An empty line always takes the next word, so a word wider than MaxTextWidth is
            // placed alone rather than looping.
            if (!line.empty() && TextWidth(candidate) > MaxTextWidth)
            {
                mLines.push_back(line);
                line = word;
            }
            else
            {
                line = candidate;
            }
        }
        mLines.push_back(line);
    }
    for (const std::string& line : mLines)
    {
        widest = std::max(widest, TextWidth(line));
    }
    // widest starts at ButtonXSize, so the box is never narrower than the button plus both
    // margins.
    mXSize = widest + 2 * Margin;
    // Three margins: above the text, between text and button, below the button. With 2 lines and a
    // font height of 15 the height is 30 + 48 + 28 = 106.
    mYSize = static_cast<int>(mLines.size()) * mFont->height + 3 * Margin + ButtonYSize;
}

bool CMessageBox::NextEvent(XEvent& aEvent, int aCancel)
{
    // XPending is checked first because Xlib may already hold events it has read, which poll on
    // the socket would not report.
    while (XPending(mDisplay) == 0)
    {
        pollfd sources[] = {{ConnectionNumber(mDisplay), POLLIN, 0}, {aCancel, POLLIN, 0}};
        // The cancel descriptor is watched beside the connection so a pending end request can end
        // the box. A poll failure such as an interrupt just loops and waits again.
        if (poll(sources, 2, -1) > 0 && (sources[1].revents & POLLIN) != 0)
        {
            return false;
        }
    }
    XNextEvent(mDisplay, &aEvent);
    return true;
}

void CMessageBox::Run(const std::string& aCaption, const std::string& aMessage, Window aOwner,
                      const std::vector<long>& aIcon, int aCancel)
{
    if (mFont == nullptr)
    {
        return;
    }
    Layout(aMessage);
    const int screen = DefaultScreen(mDisplay);
    int x = 0;
    int y = 0;
    CentreIn(CurrentMonitor(mDisplay, screen), mXSize, mYSize, x, y);
    mWindow = XCreateSimpleWindow(mDisplay, RootWindow(mDisplay, screen), x, y, static_cast<unsigned>(mXSize),
                                  static_cast<unsigned>(mYSize), 0, 0, 0xF0F0F0);
    XSizeHints hints{};
    hints.flags = PPosition | PMinSize | PMaxSize;
    hints.x = x;
    hints.y = y;
    // Equal minimum and maximum sizes ask the window manager to keep the box at its laid-out size.
    hints.min_width = hints.max_width = mXSize;
    hints.min_height = hints.max_height = mYSize;
    XSetWMNormalHints(mDisplay, mWindow, &hints);
    const Atom utf8 = XInternAtom(mDisplay, "UTF8_STRING", False);
    XChangeProperty(mDisplay, mWindow, XInternAtom(mDisplay, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(aCaption.data()), static_cast<int>(aCaption.size()));
    XStoreName(mDisplay, mWindow, aCaption.c_str());
    if (aOwner != None)
    {
        // Marking the box as transient for the game window lets the window manager keep it with
        // and above that window.
        XSetTransientForHint(mDisplay, mWindow, aOwner);
    }
    if (!aIcon.empty())
    {
        // Format 32 property data is passed to Xlib as an array of long, which is why the icon is
        // held as longs.
        XChangeProperty(mDisplay, mWindow, XInternAtom(mDisplay, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(aIcon.data()),
                        static_cast<int>(aIcon.size()));
    }
    Atom deleteWindow = XInternAtom(mDisplay, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(mDisplay, mWindow, &deleteWindow, 1);
    XSelectInput(mDisplay, mWindow, ExposureMask | KeyPressMask | ButtonPressMask | StructureNotifyMask);
    XMapRaised(mDisplay, mWindow);

    for (;;)
    {
        XEvent event;
        if (!NextEvent(event, aCancel))
        {
            return;
        }
        switch (event.type)
        {
        case MapNotify:
            // Focus is taken once the box is mapped so Return and Escape reach it without a click.
            XSetInputFocus(mDisplay, mWindow, RevertToParent, CurrentTime);
            break;
        case Expose:
            if (event.xexpose.count == 0)
            {
                Draw();
            }
            break;
        case KeyPress:
        {
            const KeySym key = XLookupKeysym(&event.xkey, 0);
            if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape)
            {
                return;
            }
            break;
        }
        case ButtonPress:
            if (event.xbutton.button == Button1 && InButton(event.xbutton.x, event.xbutton.y))
            {
                return;
            }
            break;
        case ClientMessage:
            if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow)
            {
                return;
            }
            break;
        default:
            break;
        }
    }
}

bool CMessageBox::InButton(int aX, int aY) const
{
    // The same rectangle Draw paints: centred across, one Margin above the bottom. With mXSize
    // 300, left is 110 and x 110 to 189 hits.
    const int left = (mXSize - ButtonXSize) / 2;
    const int top = mYSize - Margin - ButtonYSize;
    return aX >= left && aX < left + ButtonXSize && aY >= top && aY < top + ButtonYSize;
}

void CMessageBox::Draw()
{
    const int screen = DefaultScreen(mDisplay);
    Visual* visual = DefaultVisual(mDisplay, screen);
    const Colormap colormap = DefaultColormap(mDisplay, screen);
    XftDraw* draw = XftDrawCreate(mDisplay, mWindow, visual, colormap);
    XftColor black;
    XftColorAllocName(mDisplay, visual, colormap, "black", &black);

    // The first baseline sits one font ascent below the top margin, so the first line's glyphs
    // start at the margin.
    int baseline = Margin + mFont->ascent;
    for (const std::string& line : mLines)
    {
        XftDrawStringUtf8(draw, &black, mFont, Margin, baseline, reinterpret_cast<const FcChar8*>(line.data()),
                          static_cast<int>(line.size()));
        baseline += mFont->height;
    }

    const int left = (mXSize - ButtonXSize) / 2;
    const int top = mYSize - Margin - ButtonYSize;
    const GC gc = DefaultGC(mDisplay, screen);
    XSetForeground(mDisplay, gc, 0xE0E0E0);
    XFillRectangle(mDisplay, mWindow, gc, left, top, ButtonXSize, ButtonYSize);
    XSetForeground(mDisplay, gc, 0x707070);
    // XDrawRectangle covers width + 1 by height + 1 pixels, so one is taken off to match the
    // filled area.
    XDrawRectangle(mDisplay, mWindow, gc, left, top, ButtonXSize - 1, ButtonYSize - 1);
    const std::string ok = "OK";
    // The baseline puts the middle of the ascent-to-descent box at the button's middle: with
    // ascent 11 and descent 3 it is top + 18, and the glyphs span top + 7 to top + 21 of 28.
    XftDrawStringUtf8(draw, &black, mFont, left + (ButtonXSize - TextWidth(ok)) / 2,
                      top + (ButtonYSize + mFont->ascent - mFont->descent) / 2,
                      reinterpret_cast<const FcChar8*>(ok.data()), static_cast<int>(ok.size()));

    XftColorFree(mDisplay, visual, colormap, &black);
    XftDrawDestroy(draw);
    // Flushed because the event loop next blocks in poll, and unsent drawing requests would not
    // reach the server before then.
    XFlush(mDisplay);
}

} // namespace Platform
