' Plays every tune of tunes.txt once, in the file's order, through the game's own
' LoadTunes, PlayMusic and PlaySfx: ListenTunes.cmake runs this driver with the tunes
' block of RPG.BAS (its "tunes" section) put after it. To listen, run the test Game.Tunes
' and hear build/tests/tunes.wav.

DECLARE SUB LoadTunes ()
DECLARE SUB PlayMusic (n$)
DECLARE SUB PlaySfx (n$)
DECLARE FUNCTION TuneIndex (n$)

DIM SHARED tuneName$(39), tuneMelody$(39), tuneBass$(39), gTunes

LoadTunes
FOR i = 0 TO gTunes - 1
    IF LEN(tuneBass$(i)) > 0 THEN
        PlayMusic tuneName$(i)
    ELSE
        PlaySfx tuneName$(i)
    END IF
NEXT
QB.MUSIC ""
