#pragma once

#include <compare>

namespace Music
{

// One step of a tune: a tone or a rest, and how long it lasts.
struct STone
{
    double mFrequency = 0; // hertz; 0 for a rest
    double mSeconds = 0;   // from the start of this step to the start of the next
    double mSounding = 1;  // the part of mSeconds that sounds; the rest is silence between notes

    auto operator<=>(const STone&) const = default;
};

} // namespace Music
