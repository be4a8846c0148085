#include "engine/Kestrel/ShowErrorBox.h"

#include "engine/Core/CFileSystem.h"
#include "engine/Platform/ISession.h"
#include "engine/Platform/X11/CMessageBox.h"
#include "engine/Platform/X11/CSignalWatch.h"
#include "engine/Platform/X11/SWindowIdentity.h"

#include <iostream>

namespace Kestrel
{

void ShowErrorBox(const std::string& aCaption, const std::string& aMessage)
{
    std::cerr << aCaption << ": " << aMessage << std::endl;
    Platform::CMessageBox box;
    if (box.Opened())
    {
        // Also a signal that came while the engine was failing ends the box.
        const Platform::CSignalWatch signals;
        box.Run(aCaption, aMessage, None,
                Platform::LoadWindowIcon(Core::CFileSystem().GetDataFilePath(Platform::WindowIconFileName)),
                signals.FileDescriptor());
    }
}

} // namespace Kestrel
