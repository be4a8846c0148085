/*
 * Checks each tune or tone the program asks for and hands only valid ones to the host's sound
 * output. Every public call parses or range-checks its input first. On any failure it reports one
 * message through the error sink, returns false and plays nothing. Music parses the melody before
 * the bass, so a bad melody is the one reported and the bass is never parsed.
 */
#include "qbasic/System/CSound.h"

#include "music/CTuneParser.h"

#include <cmath>
#include <string>

namespace QBasic::System
{

namespace
{

// The longest tone QB.SOUND plays: a tune's longest, in whole ticks.
const double MaximumTicks = std::floor(Music::CTuneParser::MaximumSeconds * CSound::TicksPerSecond);

} // namespace

CSound::CSound(ISoundExternal& aSoundExternal, IErrorSink& aErrors)
    : mSoundExternal(aSoundExternal), mErrors(aErrors)
{
}

bool CSound::Play(const CByteString& aTune)
{
    // Parse has already reported the error when it returns nothing, so this just passes the
    // failure on.
    const std::optional<Music::CTune> tune = Parse(aTune, "Tune");
    if (!tune)
    {
        return false;
    }
    mSoundExternal.PlaySound(*tune);
    return true;
}

bool CSound::Music(const CByteString& aMelody, const CByteString& aBass)
{
    const std::optional<Music::CTune> melody = Parse(aMelody, "Tune");
    if (!melody)
    {
        return false;
    }
    const std::optional<Music::CTune> bass = Parse(aBass, "Bass tune");
    if (!bass)
    {
        return false;
    }
    // Only two empty tunes stop the music; if just one voice is empty, the other still plays.
    if (melody->Empty() && bass->Empty())
    {
        mSoundExternal.StopMusic();
    }
    else
    {
        mSoundExternal.PlayMusic(*melody, *bass);
    }
    return true;
}

bool CSound::Sound(std::int32_t aFrequency, float aTicks)
{
    if (aFrequency < MinimumFrequency || aFrequency > MaximumFrequency)
    {
        mErrors.SetError("Sound frequency out of range (37 to 32767).");
        return false;
    }
    // Also catches a NaN, which compares false both ways.
    if (!(aTicks >= 0 && aTicks <= MaximumTicks))
    {
        // MaximumTicks is already a whole number, so rounding only turns it into an integer for
        // the message.
        mErrors.SetError("Sound duration out of range (0 to " +
                                   std::to_string(std::lround(MaximumTicks)) + " ticks).");
        return false;
    }
    // A duration of exactly 0 passes the check but sends nothing to the host.
    if (aTicks > 0)
    {
        // Ticks become seconds at 18.2 per second: 9.1 ticks give a 0.5 second tone.
        mSoundExternal.PlaySound(Music::CTune::Tone(aFrequency, aTicks / TicksPerSecond));
    }
    return true;
}

std::optional<Music::CTune> CSound::Parse(const CByteString& aText, const char* aVoice)
{
    const Music::CTuneParser parser(aText);
    if (!parser.Success())
    {
        // Builds a message such as "Bass tune error at character 4: " followed by the parser's own
        // text and a full stop.
        mErrors.SetError(std::string(aVoice) + " error at character " +
                                   std::to_string(parser.ErrorPosition()) + ": " + parser.Error() + ".");
        return std::nullopt;
    }
    return parser.Tune();
}

} // namespace QBasic::System
