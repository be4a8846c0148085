#pragma once

#include <string>

namespace Kestrel
{

// Shows aMessage in a small modal window with one OK button and aCaption as its
// title, and returns when the user has closed it (OK, Enter, Escape or the close
// box). The text also goes to standard error; without any display, only there.
void ShowErrorBox(const std::string& aCaption, const std::string& aMessage);

} // namespace Kestrel
