/*
 * Turns qbrun's argument list into a CRunOptions. Parse walks the arguments once, taking a value
 * for the options that need one and throwing CUsageError at the first problem. ParseKeys and
 * ParseNumber do the checking behind --keys, --breakpoint and --seed, and UsageText is the help
 * built from the same option list.
 */
#include "tools/qbrun/CRunOptions.h"

#include "util/Utf8Path.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace QBRun
{

namespace
{

std::string Lower(std::string aText)
{
    // Each char goes through unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(aText.begin(), aText.end(), aText.begin(), [](unsigned char c) { return std::tolower(c); });
    return aText;
}

// A whole decimal number within [aMinimum, aMaximum], or a usage error naming aWhat.
std::int64_t ParseNumber(const std::string& aText, std::int64_t aMinimum, std::int64_t aMaximum,
                         const std::string& aWhat)
{
    std::int64_t value = 0;
    // from_chars takes no '+' and no leading spaces. The end check rejects trailing text such as
    // '12x', and the range check rejects, for example, '0' as a repeat count.
    const auto [end, error] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    if (aText.empty() || error != std::errc() || end != aText.data() + aText.size() || value < aMinimum ||
        value > aMaximum)
    {
        throw CUsageError("qbrun: bad " + aWhat + ": '" + aText + "'");
    }
    return value;
}

QBasic::EKey ParseKeyName(const std::string& aName)
{
    static const std::array<std::pair<const char*, QBasic::EKey>, 7> names = {{
        {"left", QBasic::EKey::Left},
        {"right", QBasic::EKey::Right},
        {"up", QBasic::EKey::Up},
        {"down", QBasic::EKey::Down},
        {"enter", QBasic::EKey::Enter},
        {"delete", QBasic::EKey::Delete},
        {"escape", QBasic::EKey::Escape},
    }};
    // Names match without regard to case, so 'Left' and 'LEFT' both give Left.
    const std::string lower = Lower(aName);
    for (const auto& [name, key] : names)
    {
        if (lower == name)
        {
            return key;
        }
    }
    throw CUsageError("qbrun: bad key name: '" + aName + "'");
}

} // namespace

const Util::CUsageText& CRunOptions::UsageText()
{
    // The text is built on the first call and shared afterwards.
    static const Util::CUsageText text(
        "qbrun", "PROGRAM.bas", "Runs a program of Brindlemoor's BASIC dialect without a window.",
        {
            {"--command-line", "TEXT", "what the program's COMMAND$ returns"},
            {"--keys", "LIST",
             "keys handed to the program, one per key wait, in order:\n"
             "left, right, up, down, enter, delete, escape, separated\n"
             "by commas; NAME*N repeats a key N times"},
            {"--data-dir", "DIR", "where the program's files are opened\n(default: the folder of PROGRAM.bas)"},
            {"--save-dir", "DIR", "where files whose names end in .sav are opened\n(default: the data folder)"},
            {"--dump-variables", "", "print the program's variables when it stops"},
            {"--dump-code", "", "print each procedure's flat code instead of running"},
            {"--screen", "FILE.png", "write the screen as a PNG picture when the program stops"},
            {"--screen-raw", "FILE", "write the screen as raw palette indices when it stops"},
            {"--audio", "FILE.wav", "write the program's sounds as one WAV file when it stops"},
            {"--breakpoint", "LINE", "stop before source line LINE (may be given again)"},
            {"--seed", "N", "seed the random numbers, so that a run can be repeated"},
            {"--help", "", "print this help and exit"},
            {"--version", "", "print the version and exit"},
        },
        "Exit status:\n"
        "  0   the program ended\n"
        "  1   it did not compile\n"
        "  2   a run-time error stopped it\n"
        "  3   it waits for a key after the last one given\n"
        "  4   it reached a breakpoint\n"
        "  64  the command line was wrong\n"
        "  70  an internal error of the interpreter");
    return text;
}

std::vector<QBasic::EKey> CRunOptions::ParseKeys(const std::string& aList)
{
    std::vector<QBasic::EKey> keys;
    // An empty list gives no keys instead of failing as a bad key name.
    if (aList.empty())
    {
        return keys;
    }
    std::size_t start = 0;
    while (true)
    {
        const std::size_t comma = aList.find(',', start);
        // The item runs to the next comma, or to the end for the last item. An empty item, such as
        // the one after a trailing comma, fails as a bad key name.
        const std::string item =
            aList.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t star = item.find('*');
        // With no '*', substr(0, npos) is the whole item. 'right*5' gives Right five times, while
        // 'right*' fails on its empty count.
        const QBasic::EKey key = ParseKeyName(item.substr(0, star));
        const std::int64_t count = star == std::string::npos
                                       ? 1
                                       : ParseNumber(item.substr(star + 1), 1, 1000000, "key repeat count");
        // Inserting with a count adds the key that many times, up to 1000000 per item.
        keys.insert(keys.end(), static_cast<std::size_t>(count), key);
        if (comma == std::string::npos)
        {
            return keys;
        }
        start = comma + 1;
    }
}

CRunOptions CRunOptions::Parse(const std::vector<std::string>& aArguments)
{
    CRunOptions options;
    for (std::size_t i = 0; i < aArguments.size(); ++i)
    {
        const std::string& argument = aArguments[i];
        // value() moves i past the option's value so the loop does not read it again as an
        // argument; at the end of the arguments it throws.
        const auto value = [&]() -> const std::string&
        {
            if (i + 1 >= aArguments.size())
            {
                throw CUsageError("qbrun: option " + argument + " needs a value");
            }
            return aArguments[++i];
        };
        // This is checked first for every argument, so '--help' returns before the missing-program
        // check, and later arguments, even bad ones, are never read.
        options.mRequest = Util::CUsageText::Request(argument);
        if (options.mRequest != Util::CUsageText::ERequest::None)
        {
            return options;
        }
        if (argument == "--command-line")
        {
            options.mCommandLine = value();
        }
        else if (argument == "--keys")
        {
            // --keys may be given more than once; each list is appended after the earlier ones.
            const std::vector<QBasic::EKey> keys = ParseKeys(value());
            options.mKeys.insert(options.mKeys.end(), keys.begin(), keys.end());
        }
        else if (argument == "--data-dir")
        {
            options.mDataDirectory = Util::PathFromUtf8(value());
        }
        else if (argument == "--save-dir")
        {
            options.mSaveDirectory = Util::PathFromUtf8(value());
        }
        else if (argument == "--dump-variables")
        {
            options.mDumpVariables = true;
        }
        else if (argument == "--dump-code")
        {
            options.mDumpCode = true;
        }
        else if (argument == "--screen")
        {
            options.mScreenPng = Util::PathFromUtf8(value());
        }
        else if (argument == "--screen-raw")
        {
            options.mScreenRaw = Util::PathFromUtf8(value());
        }
        else if (argument == "--audio")
        {
            options.mAudioWav = Util::PathFromUtf8(value());
        }
        else if (argument == "--breakpoint")
        {
            // Lines stay 1-based here; the runner turns them 0-based.
            options.mBreakpoints.push_back(
                static_cast<std::int32_t>(ParseNumber(value(), 1, INT32_MAX, "breakpoint line")));
        }
        else if (argument == "--seed")
        {
            // The seed is parsed as a 64-bit number so that the whole unsigned 32-bit range fits.
            options.mSeed = static_cast<std::uint32_t>(ParseNumber(value(), 0, UINT32_MAX, "seed"));
        }
        else if (argument.starts_with("--"))
        {
            throw CUsageError("qbrun: unknown option " + argument);
        }
        else if (options.mProgramPath.empty())
        {
            options.mProgramPath = Util::PathFromUtf8(argument);
        }
        else
        {
            throw CUsageError("qbrun: more than one program given: " + argument);
        }
    }
    // This is checked only after the loop, because the program may come after its options.
    if (options.mProgramPath.empty())
    {
        throw CUsageError("qbrun: no program given");
    }
    return options;
}

} // namespace QBRun
