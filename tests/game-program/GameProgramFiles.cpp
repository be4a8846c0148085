/*
 * Loads the game's test inputs. On a missing file or a parse error, each helper adds a test
 * failure and returns an empty result, so the caller's own check can stop the test.
 */
#include "tests/game-program/GameProgramFiles.h"

#include "qbasic/CCP437Encoder.h"
#include "qbasic/Parser/CParser.h"
#include "tools/qbrun/CRunOptions.h"
#include "util/CFileStream.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

namespace GameTests
{

QBasic::Program::CProgramPtr ParseGameProgram(const std::filesystem::path& aDataDirectory)
{
    std::unique_ptr<Util::CFileStream> source =
        Util::CFileStream::Open(aDataDirectory / "RPG.BAS", Util::CFileStream::EAccess::Read);
    if (source == nullptr)
    {
        ADD_FAILURE() << "RPG.BAS cannot be opened in " << aDataDirectory;
        return nullptr;
    }
    const QBasic::CCP437Encoder encoder;
    // The source is decoded as CP437 text.
    QBasic::Parser::CParser parser(*source, encoder);
    parser.Parse();
    if (!parser.Success())
    {
        // GetErrorLine counts from 0, so one is added to give the editor's line.
        ADD_FAILURE() << "RPG.BAS does not parse: line " << parser.GetErrorLine() + 1;
        return nullptr;
    }
    return parser.GetProgram();
}

std::vector<QBasic::EKey> ReadKeyScript(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath);
    if (!file)
    {
        ADD_FAILURE() << "no key script " << aPath;
        return {};
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string keys = text.str();
    // Trailing whitespace, such as a final newline, is stripped so that it does not reach
    // ParseKeys.
    while (!keys.empty() && std::isspace(static_cast<unsigned char>(keys.back())))
    {
        keys.pop_back();
    }
    return QBRun::CRunOptions::ParseKeys(keys);
}

} // namespace GameTests
