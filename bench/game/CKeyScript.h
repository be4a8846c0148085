#pragma once

#include "qbasic/EKey.h"

#include <string>
#include <vector>

namespace GameBench
{

// Reads a key script as the program tests record it: comma-separated key
// names, each optionally repeated as NAME*N ("Enter*3,Left,Up*2").
class CKeyScript
{
public:
    static std::vector<QBasic::EKey> Parse(const std::string& aText);
};

} // namespace GameBench
