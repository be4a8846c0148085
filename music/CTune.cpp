/*
 * Builds a tune from tones after checking each tone's values, and works out its length on request
 * by summing the tones' lengths.
 */
#include "music/CTune.h"

#include "util/Contracts.h"

namespace Music
{

CTune::CTune(std::vector<STone> aTones) : mTones(std::move(aTones))
{
    for (const STone& tone : mTones)
    {
        // An empty list passes and gives an empty tune; a negative value, or a sounding part above
        // 1, fails the requirement.
        Util::Require(tone.mFrequency >= 0 && tone.mSeconds >= 0 && tone.mSounding >= 0 &&
                          tone.mSounding <= 1,
                      "a tone has a frequency, a length and a sounding part");
    }
}

CTune CTune::Tone(double aFrequency, double aSeconds)
{
    return CTune({STone{aFrequency, aSeconds, 1}});
}

double CTune::Seconds() const
{
    double seconds = 0;
    for (const STone& tone : mTones)
    {
        seconds += tone.mSeconds;
    }
    return seconds;
}

} // namespace Music
