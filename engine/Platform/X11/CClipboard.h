#pragma once

#include "engine/Platform/X11/CDisplayConnection.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

namespace Platform
{

// Owns the CLIPBOARD selection for one window and serves its contents to other
// clients from the owner's event handling. Nothing here can end the run: a
// refused ownership or a requestor that has gone is only a failed copy.
class CClipboard
{
public:
    CClipboard(CDisplayConnection& aConnection, Window aOwner);

    // Takes the selection with aContents (data by target atom); false when the
    // server gave it to no one.
    bool Offer(Time aTime, std::map<Atom, std::vector<std::uint8_t>> aContents);
    // At exit: hands what this window offers to the clipboard manager, where one
    // runs, so that it outlives the program (the ICCCM SAVE_TARGETS convention),
    // serving the manager's requests until it says it is done or aTimeout has
    // passed. Other events are dropped: the run is over. True when the manager
    // took it.
    bool HandOver(std::chrono::milliseconds aTimeout);
    // Event handling of the owner window.
    void OnSelectionRequest(const XSelectionRequestEvent& aRequest);
    void OnSelectionClear(const XSelectionClearEvent& aClear);

private:
    // Stores the answer to aRequest in the requestor's property; false when the
    // target is not offered or the data cannot be sent in one piece.
    bool Answer(const XSelectionRequestEvent& aRequest, Atom aProperty);

    CDisplayConnection& mConnection;
    Window mOwner;
    Atom mClipboard;
    Atom mTargets;
    // What the selection holds while this window owns it.
    std::map<Atom, std::vector<std::uint8_t>> mContents;
};

} // namespace Platform
