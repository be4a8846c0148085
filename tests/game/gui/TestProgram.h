#pragma once

#include <string>

namespace GameTests
{

// Fills the screen with colour 1 (red), or colour 3 (blue) when started from save
// slot 2. Right draws the next green column of a bar; Up writes the save of slot 2;
// Delete fails with a subscript out of range; Down loops for ever without waiting for
// a key, drawing a second green bar that grows one column every 200000 rounds; Enter
// ends the program.
inline const std::string TestProgram = R"(SCREEN 13
OUT &H3C8, 1
OUT &H3C9, 63
OUT &H3C9, 0
OUT &H3C9, 0
OUT &H3C9, 0
OUT &H3C9, 63
OUT &H3C9, 0
OUT &H3C9, 0
OUT &H3C9, 0
OUT &H3C9, 63
bg = 1
IF COMMAND$ = "2" THEN bg = 3
LINE (0, 0)-(319, 191), bg, BF
QB.KEYRATE 40
DIM a(5)
x = 0
DO
    k$ = INKEY$
    IF k$ = CHR$(0) + "M" THEN
        LINE (x, 100)-(x, 120), 2
        x = x + 1
    ELSEIF k$ = CHR$(0) + "H" THEN
        f = FREEFILE
        OPEN "save2.sav" FOR BINARY AS #f
        s$ = "slot two"
        PUT #f, , s$
        CLOSE #f
    ELSEIF k$ = CHR$(0) + "S" THEN
        a(10) = 1
    ELSEIF k$ = CHR$(0) + "P" THEN
        DO
            n& = n& + 1
            IF n& MOD 200000 = 0 THEN LINE ((n& \ 200000) MOD 320, 150)-((n& \ 200000) MOD 320, 150), 2
        LOOP
    END IF
LOOP UNTIL k$ = CHR$(13)
)";

} // namespace GameTests
