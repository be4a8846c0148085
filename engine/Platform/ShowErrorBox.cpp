/*
 * Prints the error to standard error and, when a message box can be opened, also shows it in a
 * dialog with the game window's icon from the data files.
 */
#include "engine/Kestrel/ShowErrorBox.h"

#include "engine/Core/CFileSystem.h"
#include "engine/Platform/CMessageBox.h"
#include "engine/Platform/SWindowIdentity.h"

#include <iostream>

namespace Kestrel
{

void ShowErrorBox(const std::string& aCaption, const std::string& aMessage)
{
    std::cerr << aCaption << ": " << aMessage << std::endl;
    Platform::CMessageBox box;
    if (box.Opened())
    {
        box.Run(aCaption, aMessage, None,
                Platform::LoadWindowIcon(Core::CFileSystem().GetDataFilePath(Platform::WindowIconFileName)));
    }
}

} // namespace Kestrel
