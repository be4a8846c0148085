#pragma once

#include "util/CUsageText.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Windows
{

// What the game's process command line asks for. The program's own command line is
// not here: it comes from the title menu (a new game or a save slot).
class CCommandLine final
{
public:
    // An argument the game does not know; what() names it.
    class CUsageError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The arguments after the program's name. Throws CUsageError for an unknown one;
    // --help and --version end the reading.
    static CCommandLine Parse(const std::vector<std::string>& aArguments);
    // What --help prints, and its first line, the synopsis, which usage errors show.
    static const Util::CUsageText& UsageText();

    // --help or --version: answer that and start nothing.
    Util::CUsageText::ERequest mRequest = Util::CUsageText::ERequest::None;
    // No sound in this run, until the player turns it on.
    bool mMute = false;
};

} // namespace Windows
