#pragma once

#include "music/STone.h"

#include <compare>
#include <vector>

namespace Music
{

// A tune as steps in time, without a sound of its own: the renderer gives it one.
// Tunes compare by value, so that a player can keep what it rendered for each
// distinct tune.
class CTune
{
  public:
    CTune() = default;
    explicit CTune(std::vector<STone> aTones);
    // One tone that sounds for its whole length.
    static CTune Tone(double aFrequency, double aSeconds);

    const std::vector<STone>& Tones() const { return mTones; }
    // The whole length, rests included.
    double Seconds() const;
    bool Empty() const { return mTones.empty(); }

    auto operator<=>(const CTune&) const = default;

  private:
    std::vector<STone> mTones;
};

} // namespace Music
