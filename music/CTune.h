#pragma once

#include "music/STone.h"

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

    bool operator==(const CTune&) const = default;
    // An order for keys of maps, tone by tone (spelt out: a defaulted <=> needs the
    // vector's, which not every C++ library of ours has).
    bool operator<(const CTune& aOther) const { return mTones < aOther.mTones; }

  private:
    std::vector<STone> mTones;
};

} // namespace Music
