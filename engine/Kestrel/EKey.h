#pragma once

#include <cstdint>

namespace Kestrel
{

// The keys a controller can see. Values are dense from 0 so that tables can be
// indexed by them; every other key of the keyboard reaches no controller.
enum class EKey : std::int32_t
{
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    Enter = 4,
    Space = 5,
    Escape = 6,
    Backspace = 7,
    Tab = 8,
    LeftShift = 9,
    RightShift = 10,
    LeftControl = 11,
    RightControl = 12,
    LeftAlt = 13,
    RightAlt = 14,
    A = 15, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0 = 41, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Insert = 51,
    Delete = 52,
    Home = 53,
    End = 54,
    PageUp = 55,
    PageDown = 56,
};

inline constexpr std::int32_t KeyCount = 57;

} // namespace Kestrel
