#pragma once

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace Platform
{

// A small modal error window of our own: the text, one OK button. Enter, Escape,
// a click on OK or the close box ends it. It uses a connection of its own, so it
// works whatever state the engine's connection is in.
class CMessageBox
{
public:
    // Opens the display; false from Opened() when there is none.
    CMessageBox();
    ~CMessageBox();
    CMessageBox(const CMessageBox&) = delete;
    CMessageBox& operator=(const CMessageBox&) = delete;

    bool Opened() const { return mDisplay != nullptr; }
    // Shows the box centred on the screen (kept above aOwner when given), with the
    // program's icon (_NET_WM_ICON data, none when empty), and returns when the
    // user has closed it, or when aCancel (a descriptor, such as a signal watch's)
    // becomes readable: a program asked to end must not wait for a click.
    void Run(const std::string& aCaption, const std::string& aMessage, Window aOwner,
             const std::vector<long>& aIcon, int aCancel);

private:
    void Layout(const std::string& aMessage);
    // The next event; false when aCancel became readable first.
    bool NextEvent(XEvent& aEvent, int aCancel);
    void Draw();
    bool InButton(int aX, int aY) const;
    int TextWidth(const std::string& aText) const;

    Display* mDisplay = nullptr;
    XftFont* mFont = nullptr;
    Window mWindow = None;
    // The message broken into lines that fit the box.
    std::vector<std::string> mLines;
    int mXSize = 0;
    int mYSize = 0;
};

} // namespace Platform
