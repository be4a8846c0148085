#pragma once

#include "qbasic/EKey.h"
#include "util/CUsageText.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace QBRun
{

// A command line that qbrun cannot follow (exit status 64).
class CUsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What the command line of qbrun asks for.
class CRunOptions
{
public:
    // Throws CUsageError for an unknown option, a missing value or program, or a bad key name.
    // --help and --version end the reading: what follows them is not looked at.
    static CRunOptions Parse(const std::vector<std::string>& aArguments);
    // What --help prints, and its first line, the synopsis, which usage errors show.
    static const Util::CUsageText& UsageText();
    // "Left,Right*5,enter": comma-separated key names, NAME*N repeating a key N times.
    // Throws CUsageError for a bad key name or count.
    static std::vector<QBasic::EKey> ParseKeys(const std::string& aList);

    // --help or --version: answer that and run nothing (no program is needed).
    Util::CUsageText::ERequest mRequest = Util::CUsageText::ERequest::None;
    std::filesystem::path mProgramPath;
    // What COMMAND$ returns.
    std::string mCommandLine;
    // Keys handed to the program, one per key wait, in order.
    std::vector<QBasic::EKey> mKeys;
    // Empty: the directory that holds the program.
    std::filesystem::path mDataDirectory;
    // Empty: the data directory.
    std::filesystem::path mSaveDirectory;
    bool mDumpVariables = false;
    // Print the flat code of every procedure instead of running the program.
    bool mDumpCode = false;
    std::filesystem::path mScreenPng;
    std::filesystem::path mScreenRaw;
    // Empty: what the program plays is not recorded.
    std::filesystem::path mAudioWav;
    // 1-based source lines.
    std::vector<std::int32_t> mBreakpoints;
    // Seeds RND; without it RND is unpredictable.
    std::optional<std::uint32_t> mSeed;
};

} // namespace QBRun
