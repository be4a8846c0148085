/*
 * Serves the CLIPBOARD selection for one window: Offer takes ownership and keeps the data by
 * target, OnSelectionRequest answers other clients through Answer, which writes into the
 * requestor's property, and OnSelectionClear drops the data once another client takes over.
 * HandOver runs a small event loop of its own at exit so that a clipboard manager can copy the
 * data before the connection closes.
 */
#include "engine/Platform/X11/CClipboard.h"

#include "engine/Platform/X11/CXErrorTrap.h"

#include <X11/Xatom.h>

#include <poll.h>

namespace Platform
{

CClipboard::CClipboard(CDisplayConnection& aConnection, Window aOwner)
    : mConnection(aConnection), mOwner(aOwner), mClipboard(aConnection.Intern("CLIPBOARD")),
      mTargets(aConnection.Intern("TARGETS"))
{
}

bool CClipboard::Offer(Time aTime, std::map<Atom, std::vector<std::uint8_t>> aContents)
{
    Display* display = mConnection.Get();
    // The server ignores the request when aTime is earlier than the last ownership change, so
    // asking back is the only way to learn whether it took.
    XSetSelectionOwner(display, mClipboard, mOwner, aTime);
    if (XGetSelectionOwner(display, mClipboard) != mOwner)
    {
        mContents.clear();
        return false;
    }
    mContents = std::move(aContents);
    return true;
}

bool CClipboard::HandOver(std::chrono::milliseconds aTimeout)
{
    Display* display = mConnection.Get();
    const Atom manager = mConnection.Intern("CLIPBOARD_MANAGER");
    if (mContents.empty() || XGetSelectionOwner(display, mClipboard) != mOwner ||
        XGetSelectionOwner(display, manager) == None)
    {
        return false;
    }
    const Atom saveTargets = mConnection.Intern("SAVE_TARGETS");
    // Asks the manager to convert SAVE_TARGETS; it answers by requesting the data from this
    // window, which the loop below serves, and then sends SelectionNotify.
    XConvertSelection(display, manager, saveTargets, mConnection.Intern("KESTREL_SAVE_TARGETS"), mOwner,
                      CurrentTime);
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + aTimeout;
    for (;;)
    {
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionRequest && event.xselectionrequest.owner == mOwner)
            {
                OnSelectionRequest(event.xselectionrequest);
            }
            else if (event.type == SelectionNotify && event.xselection.selection == manager)
            {
                // A property of None means the manager refused.
                return event.xselection.property != None;
            }
        }
        // duration_cast truncates, so under a millisecond left counts as zero and ends the wait;
        // e.g. a 2000 ms timeout with 1500 ms gone lets poll wait at most 500 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            return false;
        }
        pollfd connection{mConnection.FileDescriptor(), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

void CClipboard::OnSelectionRequest(const XSelectionRequestEvent& aRequest)
{
    // Old clients name no property; they mean the target's name.
    const Atom property = aRequest.property != None ? aRequest.property : aRequest.target;
    XSelectionEvent notify{};
    notify.type = SelectionNotify;
    notify.display = aRequest.display;
    notify.requestor = aRequest.requestor;
    notify.selection = aRequest.selection;
    notify.target = aRequest.target;
    notify.time = aRequest.time;

    // The trap catches X errors from writing to a requestor that has gone, so such a request is
    // answered with None instead of ending the run.
    CXErrorTrap trap(mConnection.Get());
    const bool answered = aRequest.selection == mClipboard && Answer(aRequest, property);
    notify.property = answered && !trap.Failed() ? property : None;
    XEvent event{};
    event.xselection = notify;
    // With an empty event mask the event goes to the client that created the requestor window.
    XSendEvent(mConnection.Get(), aRequest.requestor, False, NoEventMask, &event);
}

void CClipboard::OnSelectionClear(const XSelectionClearEvent& aClear)
{
    if (aClear.selection == mClipboard)
    {
        mContents.clear();
    }
}

bool CClipboard::Answer(const XSelectionRequestEvent& aRequest, Atom aProperty)
{
    Display* display = mConnection.Get();
    if (aRequest.target == mTargets)
    {
        std::vector<Atom> targets{mTargets};
        for (const auto& [target, data] : mContents)
        {
            targets.push_back(target);
        }
        XChangeProperty(display, aRequest.requestor, aProperty, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(targets.data()), static_cast<int>(targets.size()));
        return true;
    }
    const auto contents = mContents.find(aRequest.target);
    if (contents == mContents.end())
    {
        return false;
    }
    // Larger data would need the incremental transfer protocol; a window-sized
    // picture fits in one request of any server with big requests.
    const long maxBytes = XExtendedMaxRequestSize(display) > 0 ? XExtendedMaxRequestSize(display) * 4
                                                                 : XMaxRequestSize(display) * 4;
    // Request sizes count 4-byte units, and the extended size is 0 without big requests; 1024
    // bytes are left for the request's own fields. E.g. a plain limit of 65535 units gives 262140
    // bytes, so 261117 data bytes or more are refused.
    if (static_cast<long>(contents->second.size()) + 1024 > maxBytes)
    {
        return false;
    }
    XChangeProperty(display, aRequest.requestor, aProperty, aRequest.target, 8, PropModeReplace,
                    contents->second.data(), static_cast<int>(contents->second.size()));
    return true;
}

} // namespace Platform
