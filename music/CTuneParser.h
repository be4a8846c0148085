#pragma once

#include "music/CTune.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Music
{

// Reads the music macro language of the family's PLAY statement into a tune:
//   A to G      a note, then # or + (sharp) or - (flat), an optional length 1..64 and dots
//   N n         a note by number, 1..84 (C of octave 0 is 1), 0 a rest; dots may follow
//   O n < >     octave 0..6 (default 4); < and > step down and up, stopping at 0 and 6
//   L n         default length 1..64 (4, a quarter note)
//   P n, R n    a rest of length 1..64, dots may follow
//   T n         tempo, quarter notes a minute, 32..255 (default 120)
//   MN ML MS    normal (7/8 of each note sounds), legato (all), staccato (3/4)
//   MF MB       accepted: every tune plays in the background
// Letters in either case; spaces are ignored anywhere. Octave 3 starts at middle C, so
// its A is 440 Hz. Each dot makes a note 3/2 as long again, as the family has it.
//
// A tune longer than MaximumSeconds is refused: lengths multiply with every dot, and a
// tune is rendered whole, so a few characters must not ask for hours of sound.
class CTuneParser final
{
  public:
    static constexpr double MaximumSeconds = 300;

    // Parses at once; the first error stops the parse.
    explicit CTuneParser(std::string_view aText);

    bool Success() const { return mError.empty(); }
    const CTune& Tune() const;
    // What is wrong, for example "tempo out of range (32 to 255)"; empty on success.
    const std::string& Error() const { return mError; }
    // The 1-based character where the command in error starts.
    std::int32_t ErrorPosition() const { return mErrorPosition; }

    // The frequency of note number aNote, 1..84.
    static double NoteFrequency(std::int32_t aNote);

  private:
    enum class EArticulation : std::int32_t
    {
        Normal = 0,
        Legato = 1,
        Staccato = 2,
    };

    bool ReadCommand();
    bool ReadNote(char aLetter);
    bool ReadNoteNumber();
    bool ReadRest();
    bool ReadArticulation();
    // A number that must follow (aRequired) or may follow; aValue keeps its default
    // when none does. The range is checked here.
    bool ReadNumber(std::int32_t& aValue, std::int32_t aMinimum, std::int32_t aMaximum, const char* aWhat,
                    bool aRequired);
    // Appends a tone of aLength (1..64, a whole note is 1) with the dots that follow.
    bool AddTone(double aFrequency, std::int32_t aLength);
    // The part of each note that sounds under the current articulation.
    double SoundingPart() const;
    // True when only spaces are left.
    bool AtEnd();
    // The next character that is not a space, upper-cased, without taking it; 0 at the end.
    char Peek();
    char Take();
    // Records the first error, found in the command that starts at mCommandStart.
    bool Fail(std::string aError);

    std::string_view mText;
    std::size_t mPosition = 0;     // the next character to read
    std::size_t mCommandStart = 0; // where the command being read starts, for errors
    std::int32_t mOctave = 4;      // the octave of the letters
    std::int32_t mLength = 4;      // the length of notes without their own
    std::int32_t mTempo = 120;     // quarter notes a minute
    EArticulation mArticulation = EArticulation::Normal;
    double mSeconds = 0; // the length of the tones so far
    std::vector<STone> mTones;
    CTune mTune;
    std::string mError;
    std::int32_t mErrorPosition = 0;
};

} // namespace Music
