' Plays every tune of tunes.txt once, in the file's order, for listening:
'   build/bin/qbrun --data-dir build/bin/Data --audio tunes.wav tests/game-program/ListenTunes.bas
' Everything from LoadTunes on is the block that RPG.BAS takes to play the game's tunes:
' LoadTunes once at the start, then PlayMusic "village" or PlaySfx "hit" by name.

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

' ---------------------------------------------------------------- tunes
' The named tunes of tunes.txt: "#name", then the melody, then for music the bass.
SUB LoadTunes
    f = FREEFILE
    OPEN "tunes.txt" FOR INPUT AS #f
    gTunes = 0
    DO WHILE NOT EOF(f)
        LINE INPUT #f, ln$
        IF LEN(ln$) > 0 THEN
            first$ = MID$(ln$, 1, 1)
            IF first$ = "#" THEN
                tuneName$(gTunes) = MID$(ln$, 2, LEN(ln$) - 1)
                tuneMelody$(gTunes) = ""
                tuneBass$(gTunes) = ""
                gTunes = gTunes + 1
            ELSEIF first$ <> "'" AND gTunes > 0 THEN
                IF LEN(tuneMelody$(gTunes - 1)) = 0 THEN
                    tuneMelody$(gTunes - 1) = ln$
                ELSE
                    tuneBass$(gTunes - 1) = ln$
                END IF
            END IF
        END IF
    LOOP
    CLOSE #f
END SUB

' The index of the tune named n$, -1 when there is none.
FUNCTION TuneIndex (n$)
    TuneIndex = -1
    FOR i = 0 TO gTunes - 1
        IF tuneName$(i) = n$ THEN TuneIndex = i
    NEXT
END FUNCTION

' Loops a piece of music until the next one; the same piece again goes on playing.
SUB PlayMusic (n$)
    i = TuneIndex(n$)
    IF i >= 0 THEN QB.MUSIC tuneMelody$(i), tuneBass$(i)
END SUB

' Plays a short sound once, over the music.
SUB PlaySfx (n$)
    i = TuneIndex(n$)
    IF i >= 0 THEN QB.PLAY tuneMelody$(i)
END SUB
