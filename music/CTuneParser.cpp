/*
 * Parses PLAY-style text left to right, one command at a time, all inside the constructor. Each
 * tone's length and pitch come from the current tempo, default length, octave and articulation.
 * ReadCommand dispatches on the command letter. The note, rest and setting readers use ReadNumber
 * for their figures and AddTone for dots, the time limit and the sounding part. Peek and Take
 * share mPosition and skip spaces, so every reader sees only upper-cased significant characters.
 * The first Fail records the message and position, and each caller then unwinds by returning
 * false.
 */
#include "music/CTuneParser.h"

#include "util/Contracts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace Music
{

namespace
{

constexpr std::int32_t HighestNote = 84;
constexpr std::int32_t HighestOctave = 6;
constexpr std::int32_t NoteOfA440 = 46; // A of octave 3
constexpr double DotFactor = 1.5;
constexpr double SecondsOfAWholeNoteAtTempo1 = 240; // four quarter notes at one a minute

// Semitones above C of the letters A to G.
constexpr std::array<std::int32_t, 7> LetterSemitones = {9, 11, 0, 2, 4, 5, 7};

// How a character is named in an error: printable ones as themselves.
std::string Describe(char aCharacter)
{
    const auto byte = static_cast<unsigned char>(aCharacter);
    // Only printable ASCII is quoted; a tab reads "character code 9" and byte 0xE9 reads
    // "character code 233".
    if (byte >= 0x20 && byte < 0x7F)
    {
        return std::string("'") + aCharacter + "'";
    }
    return "character code " + std::to_string(byte);
}

} // namespace

CTuneParser::CTuneParser(std::string_view aText) : mText(aText)
{
    while (!AtEnd())
    {
        // After a failure mTune stays the empty default, and Tune() then fails its requirement
        // instead of handing it out.
        if (!ReadCommand())
        {
            return;
        }
    }
    mTune = CTune(std::move(mTones));
}

const CTune& CTuneParser::Tune() const
{
    Util::Require(Success(), "the tune parsed");
    return mTune;
}

double CTuneParser::NoteFrequency(std::int32_t aNote)
{
    Util::Require(aNote >= 1 && aNote <= HighestNote, "a note number of 1 to 84");
    // Each note is a factor of the twelfth root of 2 above the one before: note 46 gives 440 Hz,
    // and note 58 gives 2 × 440 = 880 Hz.
    return 440.0 * std::exp2((aNote - NoteOfA440) / 12.0);
}

bool CTuneParser::ReadCommand()
{
    // Skipping spaces first makes mCommandStart point at the command letter itself, so
    // ErrorPosition names the letter and not a space before it.
    Peek();
    mCommandStart = mPosition;
    const char command = Take();
    switch (command)
    {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'G':
        return ReadNote(command);
    case 'N':
        return ReadNoteNumber();
    case 'P':
    case 'R':
        return ReadRest();
    case 'O':
        return ReadNumber(mOctave, 0, HighestOctave, "octave", true);
    case '<':
        // Stepping past 0 or 6 is clamped silently, while O with an out-of-range number is an
        // error.
        mOctave = std::max(mOctave - 1, 0);
        return true;
    case '>':
        mOctave = std::min(mOctave + 1, HighestOctave);
        return true;
    case 'L':
        return ReadNumber(mLength, 1, 64, "length", true);
    case 'T':
        return ReadNumber(mTempo, 32, 255, "tempo", true);
    case 'M':
        return ReadArticulation();
    default:
        // Reads mText directly, so the message shows the character as written rather than
        // upper-cased by Peek.
        return Fail("unexpected " + Describe(mText[mCommandStart]));
    }
}

bool CTuneParser::ReadNote(char aLetter)
{
    std::int32_t semitone = LetterSemitones[static_cast<std::size_t>(aLetter - 'A')];
    const char accidental = Peek();
    if (accidental == '#' || accidental == '+')
    {
        Take();
        ++semitone;
    }
    else if (accidental == '-')
    {
        Take();
        --semitone;
    }
    // Notes count from 1 at C of octave 0, so O3 A gives 3 × 12 + 9 + 1 = 46. A flat C in octave 0
    // gives 0 and a sharp B in octave 6 gives 85, and both are refused.
    const std::int32_t note = mOctave * 12 + semitone + 1;
    if (note < 1 || note > HighestNote)
    {
        return Fail("note out of range");
    }
    // A copy, so a note's own length applies only to that note and mLength stays the default for
    // later ones.
    std::int32_t length = mLength;
    return ReadNumber(length, 1, 64, "length", false) && AddTone(NoteFrequency(note), length);
}

bool CTuneParser::ReadNoteNumber()
{
    std::int32_t note = 0;
    if (!ReadNumber(note, 0, HighestNote, "note number", true))
    {
        return false;
    }
    // N0 is a rest of the default length, with frequency 0.
    return AddTone(note == 0 ? 0 : NoteFrequency(note), mLength);
}

bool CTuneParser::ReadRest()
{
    std::int32_t length = 0;
    // Unlike a note, a rest must give its own length.
    return ReadNumber(length, 1, 64, "length", true) && AddTone(0, length);
}

bool CTuneParser::ReadArticulation()
{
    switch (Take())
    {
    case 'N':
        mArticulation = EArticulation::Normal;
        return true;
    case 'L':
        mArticulation = EArticulation::Legato;
        return true;
    case 'S':
        mArticulation = EArticulation::Staccato;
        return true;
    case 'F':
    case 'B':
        // Accepted and ignored; no state changes.
        return true;
    default:
        return Fail("M must be followed by N, L, S, F or B");
    }
}

bool CTuneParser::ReadNumber(std::int32_t& aValue, std::int32_t aMinimum, std::int32_t aMaximum,
                             const char* aWhat, bool aRequired)
{
    if (!std::isdigit(static_cast<unsigned char>(Peek())))
    {
        // An optional number with no digits succeeds and leaves aValue untouched; the short
        // circuit calls Fail only for a required one.
        return !aRequired || Fail(std::string(aWhat) + " missing");
    }
    std::int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek())))
    {
        // Past the largest range any number has, more digits only keep it out of range.
        value = std::min<std::int64_t>(value * 10 + (Take() - '0'), 1000000);
    }
    if (value < aMinimum || value > aMaximum)
    {
        return Fail(std::string(aWhat) + " out of range (" + std::to_string(aMinimum) + " to " +
                    std::to_string(aMaximum) + ")");
    }
    aValue = static_cast<std::int32_t>(value);
    return true;
}

bool CTuneParser::AddTone(double aFrequency, std::int32_t aLength)
{
    // Length is the note's fraction of a whole note: at tempo 120, L4 gives 240 / 480 = 0.5 s, one
    // dot 0.75 s and two dots 1.125 s.
    double seconds = SecondsOfAWholeNoteAtTempo1 / (mTempo * aLength);
    while (Peek() == '.')
    {
        Take();
        seconds *= DotFactor;
    }
    mSeconds += seconds;
    // The total already includes this step, so the command that crosses MaximumSeconds is the one
    // reported, and its tone is not added.
    if (mSeconds > MaximumSeconds)
    {
        return Fail("tune longer than 5 minutes");
    }
    // Rests get a sounding part of 1 whatever the articulation.
    const double sounding = aFrequency == 0 ? 1 : SoundingPart();
    mTones.push_back(STone{aFrequency, seconds, sounding});
    return true;
}

double CTuneParser::SoundingPart() const
{
    switch (mArticulation)
    {
    case EArticulation::Legato:
        return 1;
    case EArticulation::Staccato:
        return 3.0 / 4.0;
    case EArticulation::Normal:
        break;
    }
    // Normal articulation leaves the switch and sounds for 7/8 of its length.
    return 7.0 / 8.0;
}

bool CTuneParser::AtEnd()
{
    Peek();
    return mPosition == mText.size();
}

char CTuneParser::Peek()
{
    // Only the space character is skipped; a tab reaches ReadCommand and is reported as an
    // unexpected character.
    while (mPosition < mText.size() && mText[mPosition] == ' ')
    {
        ++mPosition;
    }
    return mPosition < mText.size()
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(mText[mPosition])))
               : '\0';
}

char CTuneParser::Take()
{
    const char next = Peek();
    // At the end nothing is consumed and 0 is returned, which no reader accepts as a command or
    // digit.
    if (mPosition < mText.size())
    {
        ++mPosition;
    }
    return next;
}

bool CTuneParser::Fail(std::string aError)
{
    mError = std::move(aError);
    // Positions are 1-based: a command that starts at the first character reports 1.
    mErrorPosition = static_cast<std::int32_t>(mCommandStart) + 1;
    return false;
}

} // namespace Music
