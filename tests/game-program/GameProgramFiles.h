#pragma once

#include "qbasic/EKey.h"
#include "qbasic/Program/CProgram.h"

#include <filesystem>
#include <vector>

namespace GameTests
{

// The game program RPG.BAS of the data folder aDataDirectory, parsed; null, after the
// test failed with the line in error, when it does not parse.
QBasic::Program::CProgramPtr ParseGameProgram(const std::filesystem::path& aDataDirectory);
// The keys of a recorded key script such as Playthrough.keys; none, after the test
// failed, when the file cannot be read.
std::vector<QBasic::EKey> ReadKeyScript(const std::filesystem::path& aPath);

} // namespace GameTests
