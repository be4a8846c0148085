#pragma once

#include "qbasic/Program/CProgram.h"

#include <cstdint>
#include <span>
#include <string_view>

// The fuzz harnesses: plain functions over one input each, which libFuzzer targets call
// (tests/fuzz/FuzzTarget.cpp) and the replay test calls on every kept reproducer. Each
// returns normally whatever the input, unless it meets a fault: a broken contract or
// another exception escaping the interpreter, or a CFuzzFinding. Sanitizers and
// libFuzzer's time-out catch the rest.
namespace Fuzz
{

// (a) The input as source text, through the text reader and the parser.
void ParseSource(std::span<const std::uint8_t> aInput);
// (b) The input as source text, parsed and run with a budget of Steps and instructions,
// keys handed over when it waits, its files in memory.
void RunSource(std::span<const std::uint8_t> aInput);
// (c) The input as the contents of a data file, read by BLOAD (then drawn with graphics
// PUT), GET of every kind of variable, SEEK and LINE INPUT.
void ReadFileContents(std::span<const std::uint8_t> aInput);
// (d) The input as save slot 0 of the game: RPG.BAS started with "0" as the game starts
// it, then played for a few keys. A run-time error is a finding: the game must refuse a
// save it cannot play. When the first byte is odd the rest is sealed as a save of this
// version with its check value, so that the fields themselves get fuzzed.
void LoadSave(std::span<const std::uint8_t> aInput);
// The input as the choices of the program generator: a random valid program, which must
// parse, run with a budget as in RunSource.
void RunGenerated(std::span<const std::uint8_t> aInput);

// The program of aSource, or null when it does not parse (a parse error, or a literal or
// character that cannot be converted).
QBasic::Program::CProgramPtr Parse(std::string_view aSource);

} // namespace Fuzz
