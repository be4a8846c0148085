#pragma once

#include <stdexcept>

namespace Fuzz
{

// A fault a harness detected itself (a run that stops for no reason, a run-time error of
// the game program on a save it should have refused): thrown like an internal error, so
// that libFuzzer keeps the input and the replay test fails on it.
class CFuzzFinding : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

} // namespace Fuzz
