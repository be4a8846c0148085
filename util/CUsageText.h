#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Util
{

// The command-line help of one of our programs: the one-line synopsis that a usage error
// shows and the whole text that --help prints, both made from one list of options, so
// that they never disagree with each other.
class CUsageText final
{
public:
    // What --help and --version ask for: an answer on standard output instead of a run.
    enum class ERequest : std::int32_t
    {
        None = 0,
        Help = 1,    // --help: Help()
        Version = 2, // --version: VersionLine()
    };
    // The request an argument makes; None for every other argument.
    static ERequest Request(std::string_view aArgument);

    struct SOption
    {
        std::string mName;  // with its dashes: "--keys"
        std::string mValue; // what follows the option, "LIST"; empty for a flag
        std::string mText;  // what it does; a line break starts a further line of it
    };

    // aOperands follow the options in the synopsis ("PROGRAM.bas"; empty for none);
    // aSummary follows the synopsis, and aEpilogue the options, in the help.
    CUsageText(std::string aProgram, std::string aOperands, std::string aSummary, std::vector<SOption> aOptions,
               std::string aEpilogue);

    // "usage: qbrun [--keys LIST] [--help] PROGRAM.bas", broken into lines of at most 80
    // characters where it is longer; without a line end at its end.
    std::string Synopsis() const;
    // The synopsis, the summary, one line per option with the texts in one column, and
    // the epilogue; each line ends with a line end.
    std::string Help() const;
    // "qbrun (Brindlemoor) 1.0.0": the program and the release it belongs to.
    std::string VersionLine() const;
    // Writes the help or the version line that aRequest (not None) asks for.
    void Answer(ERequest aRequest, std::ostream& aOut) const;

private:
    std::string mProgram;
    std::string mOperands;
    std::string mSummary;
    std::vector<SOption> mOptions;
    std::string mEpilogue;
};

} // namespace Util
