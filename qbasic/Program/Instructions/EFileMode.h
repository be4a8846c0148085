#pragma once

#include <cstdint>

namespace QBasic::Program
{

// Open modes of a numbered file.
enum class EFileMode : std::int32_t
{
    Binary = 0, // OPEN ... FOR BINARY
    Input = 1,  // OPEN ... FOR INPUT
};

} // namespace QBasic::Program
