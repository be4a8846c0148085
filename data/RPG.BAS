' Brindlemoor
' The warden of a moor village, an old barrow, and the king who sleeps in it.
'
' The dialect runs one key at a time: every INKEY$ waits for the next key.
' Everything the player keeps (position, stats, gear, items, story flags)
' lives in st(), so that saving and loading is one loop over it.

DECLARE SUB LoadPalette ()
DECLARE SUB LoadArt ()
DECLARE SUB LoadTileKeys ()
DECLARE SUB LoadTalk ()
DECLARE SUB SetupTables ()
DECLARE SUB LoadArea (a)
DECLARE SUB NewGame ()
DECLARE SUB StartFromCommandLine ()
DECLARE SUB PlaceBryn ()
DECLARE SUB SetView ()
DECLARE SUB DrawMap ()
DECLARE SUB DrawCell (cx, cy)
DECLARE SUB DrawSprite (s, px, py)
DECLARE SUB DrawHero ()
DECLARE SUB DrawStatus ()
DECLARE SUB DrawText (px, py, t$)
DECLARE SUB DrawFrame (x0, y0, x1, y1)
DECLARE SUB DrawIcon (n, px, py)
DECLARE SUB Wrap (t$, maxw)
DECLARE SUB SayPage (who$, t$)
DECLARE SUB Converse (cvk$)
DECLARE SUB Notice (t$)
DECLARE SUB WaitEnter ()
DECLARE SUB TryMove (d)
DECLARE SUB TakeExit (e)
DECLARE SUB Interact ()
DECLARE SUB Talk (n)
DECLARE SUB OpenChest (n)
DECLARE SUB GearShop ()
DECLARE SUB ItemShop ()
DECLARE SUB Inn ()
DECLARE SUB PlayerMenu ()
DECLARE SUB ShowStatus ()
DECLARE SUB ItemMenu ()
DECLARE SUB SaveMenu ()
DECLARE SUB SaveGame (slot)
DECLARE SUB GainExp (amount)
DECLARE SUB Defeat ()
DECLARE SUB Ending ()
DECLARE SUB DrawBattle (f)
DECLARE SUB DrawFoeBar ()
DECLARE SUB BattleMsg (t$)
DECLARE SUB HealHero (amount)
DECLARE FUNCTION Battle (f)
DECLARE FUNCTION BattleItem (f)
DECLARE FUNCTION FoeTurn (f)
DECLARE FUNCTION ReadKey ()
DECLARE FUNCTION Choose (n, x, y, w)
DECLARE FUNCTION Word$ (s$, n)
DECLARE FUNCTION Num$ (v)
DECLARE FUNCTION AreaIndex (a$)
DECLARE FUNCTION NpcAt (x, y)
DECLARE FUNCTION ExitAt (x, y)
DECLARE FUNCTION ChestAt (x, y)
DECLARE FUNCTION FindConv (cvk$)
DECLARE FUNCTION LoadSlot (slot)
DECLARE FUNCTION Checksum& (t$)
DECLARE FUNCTION Roll (n)
DECLARE FUNCTION NextLevelExp ()

' Keys as ReadKey reports them.
CONST KUP = 1
CONST KDOWN = 2
CONST KLEFT = 3
CONST KRIGHT = 4
CONST KENTER = 5
CONST KDEL = 6
CONST KESC = 7

' The slots of st(): the whole saved state.
CONST SAREA = 0
CONST SX = 1
CONST SY = 2
CONST SDIR = 3
CONST SLEVEL = 4
CONST SEXP = 5
CONST SHP = 6
CONST SMAXHP = 7
CONST SMP = 8
CONST SMAXMP = 9
CONST SSTR = 10
CONST SDEF = 11
CONST SGOLD = 12
CONST SWEAPON = 13
CONST SARMOUR = 14
CONST SHERBS = 15
CONST STONICS = 16
CONST SCHARMS = 17
CONST SQUEST = 18
CONST SDOOR = 19
CONST SCHEST = 20
CONST SCEDRIC = 23
CONST SKING = 24
CONST SWINS = 25
CONST NSTATE = 32

' Save files: marker, version, the state as 16-bit words, a check value.
CONST SAVEVERSION = 1
CONST SAVESIZE = 71

' Colours of the palette (data/art/palette.txt).
CONST CBLACK = 0
CONST CNAVY = 1
CONST CDEEPBLUE = 2
CONST CRED = 14
CONST CYELLOW = 12
CONST CGOLD = 29
CONST CMOSS = 31
CONST CSHADOW = 30

' Image strides in INTEGER elements: a PUT image is 4 header bytes and one
' byte per pixel; masked sheets hold a mask before every picture.
CONST TILESTRIDE = 130
CONST SPRITESTRIDE = 260
CONST FOESTRIDE = 1028
CONST FOEPICTURE = 514
CONST UISTRIDE = 68
CONST UIPICTURE = 34
CONST GLYPHSTRIDE = 26

' Menus and text boxes.
CONST PITCH = 10
CONST KINGFOE = 6
CONST KINDLECOST = 3

DIM SHARED st(31)
DIM SHARED tileImg(4300), spriteImg(3900), foeImg(7200), uiImg(480), glyphImg(2500)
DIM SHARED tileLut(127), tileFlag(40)
DIM SHARED mapT(59, 21)
DIM SHARED gAreaW, gAreaH, gEncA, gEncB, gEncC, gViewX, gViewY
DIM SHARED exX(15), exY(15), exArea(15), exTX(15), exTY(15), gExits
DIM SHARED npcX(15), npcY(15), npcSpr(15), npcId$(15), gNpcs
DIM SHARED chX(7), chY(7), chN(7), gChests
DIM SHARED gLockX, gLockY, gHasLock
DIM SHARED tk$(200), cvKey$(60), cvName$(60), cvFirst(60), cvCount(60), gConvs
DIM SHARED wl$(20), gLines
DIM SHARED mi$(10)
DIM SHARED areaFile$(4), areaName$(4)
DIM SHARED dirX(3), dirY(3)
DIM SHARED itemName$(2), itemPrice(2)
DIM SHARED weaponName$(3), weaponPow(3), weaponPrice(3)
DIM SHARED armourName$(2), armourPow(2), armourPrice(2)
DIM SHARED foeName$(6), foeHp(6), foeAtk(6), foeDef(6), foeExp(6), foeGold(6), foeUndead(6)
DIM SHARED gFoeHp, gFoeMax, gGuard, gChill, gTurn, gQuiet
DIM SHARED gQuit, gWon, gLastSlot
' What the program waits for at its key wait: "walk", "text" or "menu:" and
' the first item. Scripted players and the tests read it from variable dumps.
DIM SHARED gWait$

SCREEN 13
LoadPalette
LoadArt
LoadTileKeys
LoadTalk
SetupTables
gLastSlot = -1
StartFromCommandLine
' A held arrow walks one tile every 130 ms.
QB.KEYRATE 130
DO
    gWait$ = "walk"
    k = ReadKey
    SELECT CASE k
    CASE KDOWN: TryMove 0
    CASE KUP: TryMove 1
    CASE KLEFT: TryMove 2
    CASE KRIGHT: TryMove 3
    CASE KENTER: Interact
    END SELECT
    IF gWon THEN Ending
LOOP UNTIL gQuit

' ---------------------------------------------------------------- loading

SUB LoadPalette
    f = FREEFILE
    OPEN "palette.dat" FOR INPUT AS #f
    OUT &H3C8, 0
    DO WHILE NOT EOF(f)
        LINE INPUT #f, ln$
        IF LEN(ln$) >= 6 THEN
            OUT &H3C9, VAL(MID$(ln$, 1, 2))
            OUT &H3C9, VAL(MID$(ln$, 3, 2))
            OUT &H3C9, VAL(MID$(ln$, 5, 2))
        END IF
    LOOP
    CLOSE #f
END SUB

SUB LoadArt
    DEF SEG = VARSEG(tileImg(0))
    BLOAD "tiles.bin", 0
    DEF SEG = VARSEG(spriteImg(0))
    BLOAD "sprites.bin", 0
    DEF SEG = VARSEG(foeImg(0))
    BLOAD "foes.bin", 0
    DEF SEG = VARSEG(uiImg(0))
    BLOAD "ui.bin", 0
    DEF SEG = VARSEG(glyphImg(0))
    BLOAD "font.bin", 0
    DEF SEG
END SUB

SUB LoadTileKeys
    ' Line 1: the map character of every tile; line 2: its behaviour digit
    ' (0 walkable, 1 solid, 2 walkable where foes lurk).
    f = FREEFILE
    OPEN "tiles.key" FOR INPUT AS #f
    LINE INPUT #f, keys$
    LINE INPUT #f, flags$
    CLOSE #f
    FOR i = 1 TO LEN(keys$)
        tileLut(ASC(MID$(keys$, i, 1))) = i - 1
        tileFlag(i - 1) = VAL(MID$(flags$, i, 1))
    NEXT
END SUB

SUB LoadTalk
    f = FREEFILE
    OPEN "talk.txt" FOR INPUT AS #f
    gConvs = 0
    n = 0
    DO WHILE NOT EOF(f)
        LINE INPUT #f, ln$
        IF LEN(ln$) > 0 THEN
            first$ = MID$(ln$, 1, 1)
            IF first$ = "#" THEN
                head$ = Word$(ln$, 1)
                cvKey$(gConvs) = MID$(head$, 2, LEN(head$) - 1)
                cvName$(gConvs) = ""
                IF LEN(ln$) > LEN(head$) + 1 THEN cvName$(gConvs) = MID$(ln$, LEN(head$) + 2, LEN(ln$) - LEN(head$) - 1)
                cvFirst(gConvs) = n
                cvCount(gConvs) = 0
                gConvs = gConvs + 1
            ELSEIF first$ <> "'" AND gConvs > 0 THEN
                tk$(n) = ln$
                n = n + 1
                cvCount(gConvs - 1) = cvCount(gConvs - 1) + 1
            END IF
        END IF
    LOOP
    CLOSE #f
END SUB

SUB SetupTables
    areaFile$(0) = "village.map"
    areaFile$(1) = "inn.map"
    areaFile$(2) = "moor.map"
    areaFile$(3) = "barrow1.map"
    areaFile$(4) = "barrow2.map"
    dirX(0) = 0: dirY(0) = 1
    dirX(1) = 0: dirY(1) = -1
    dirX(2) = -1: dirY(2) = 0
    dirX(3) = 1: dirY(3) = 0
    itemName$(0) = "Herb": itemPrice(0) = 6
    itemName$(1) = "Tonic": itemPrice(1) = 20
    itemName$(2) = "Rowan Charm": itemPrice(2) = 25
    weaponName$(0) = "Oak Staff": weaponPow(0) = 1: weaponPrice(0) = 0
    weaponName$(1) = "Short Sword": weaponPow(1) = 4: weaponPrice(1) = 35
    weaponName$(2) = "Iron Sword": weaponPow(2) = 8: weaponPrice(2) = 110
    weaponName$(3) = "Rune Blade": weaponPow(3) = 13: weaponPrice(3) = 0
    armourName$(0) = "Jerkin": armourPow(0) = 0: armourPrice(0) = 0
    armourName$(1) = "Leather Coat": armourPow(1) = 2: armourPrice(1) = 30
    armourName$(2) = "Mail Shirt": armourPow(2) = 5: armourPrice(2) = 100
    ' name, hit points, attack, defence, experience, gold, undead
    foeName$(0) = "Moor Rat": foeHp(0) = 8: foeAtk(0) = 5: foeDef(0) = 0: foeExp(0) = 5: foeGold(0) = 4
    foeName$(1) = "Bog Wisp": foeHp(1) = 11: foeAtk(1) = 6: foeDef(1) = 1: foeExp(1) = 7: foeGold(1) = 5: foeUndead(1) = 1
    foeName$(2) = "Grey Wolf": foeHp(2) = 16: foeAtk(2) = 8: foeDef(2) = 2: foeExp(2) = 10: foeGold(2) = 8
    foeName$(3) = "Peat Ghoul": foeHp(3) = 30: foeAtk(3) = 13: foeDef(3) = 5: foeExp(3) = 14: foeGold(3) = 12
    foeName$(4) = "Barrow Wight": foeHp(4) = 36: foeAtk(4) = 16: foeDef(4) = 6: foeExp(4) = 20: foeGold(4) = 15: foeUndead(4) = 1
    foeName$(5) = "Bone Knight": foeHp(5) = 46: foeAtk(5) = 19: foeDef(5) = 8: foeExp(5) = 28: foeGold(5) = 20: foeUndead(5) = 1
    foeName$(6) = "The Barrow King": foeHp(6) = 130: foeAtk(6) = 22: foeDef(6) = 9: foeUndead(6) = 1
END SUB

SUB LoadArea (a)
    f = FREEFILE
    OPEN areaFile$(a) FOR INPUT AS #f
    gExits = 0
    gNpcs = 0
    gChests = 0
    gHasLock = 0
    gEncA = -1
    row = -1
    DO WHILE NOT EOF(f)
        LINE INPUT #f, ln$
        IF row >= 0 THEN
            FOR c = 0 TO gAreaW - 1
                mapT(c, row) = tileLut(ASC(MID$(ln$, c + 1, 1)))
            NEXT
            row = row + 1
            IF row >= gAreaH THEN row = -1
        ELSE
            cmd$ = Word$(ln$, 1)
            SELECT CASE cmd$
            CASE "AREA"
                areaName$(a) = MID$(ln$, 6, LEN(ln$) - 5)
            CASE "SIZE"
                gAreaW = VAL(Word$(ln$, 2)) * 20
                gAreaH = VAL(Word$(ln$, 3)) * 11
            CASE "ENC"
                gEncA = VAL(Word$(ln$, 2))
                gEncB = VAL(Word$(ln$, 3))
                gEncC = VAL(Word$(ln$, 4))
            CASE "ROWS"
                row = 0
            CASE "EXIT"
                exX(gExits) = VAL(Word$(ln$, 2))
                exY(gExits) = VAL(Word$(ln$, 3))
                exArea(gExits) = AreaIndex(Word$(ln$, 4))
                exTX(gExits) = VAL(Word$(ln$, 5))
                exTY(gExits) = VAL(Word$(ln$, 6))
                gExits = gExits + 1
            CASE "NPC"
                npcId$(gNpcs) = Word$(ln$, 2)
                npcX(gNpcs) = VAL(Word$(ln$, 3))
                npcY(gNpcs) = VAL(Word$(ln$, 4))
                npcSpr(gNpcs) = VAL(Word$(ln$, 5))
                gNpcs = gNpcs + 1
            CASE "CHEST"
                chX(gChests) = VAL(Word$(ln$, 2))
                chY(gChests) = VAL(Word$(ln$, 3))
                chN(gChests) = VAL(Word$(ln$, 4))
                gChests = gChests + 1
            CASE "LOCK"
                gLockX = VAL(Word$(ln$, 2))
                gLockY = VAL(Word$(ln$, 3))
                gHasLock = 1
            END SELECT
        END IF
    LOOP
    CLOSE #f
    ' The story changes the world: an opened door, a guard who stepped aside,
    ' a king who is gone.
    IF gHasLock AND st(SDOOR) = 1 THEN mapT(gLockX, gLockY) = tileLut(ASC("."))
    PlaceBryn
    IF st(SKING) = 1 THEN
        FOR i = 0 TO gNpcs - 1
            IF npcId$(i) = "king" THEN npcX(i) = -1
        NEXT
    END IF
END SUB

SUB PlaceBryn
    FOR i = 0 TO gNpcs - 1
        IF npcId$(i) = "bryn" AND st(SQUEST) >= 1 THEN npcX(i) = 35
    NEXT
END SUB

FUNCTION AreaIndex (a$)
    AreaIndex = 0
    FOR i = 0 TO 4
        IF areaFile$(i) = a$ + ".map" THEN AreaIndex = i
    NEXT
END FUNCTION

' ---------------------------------------------------------------- game start

SUB NewGame
    FOR i = 0 TO NSTATE - 1
        st(i) = 0
    NEXT
    st(SAREA) = 0
    st(SX) = 8
    st(SY) = 6
    st(SDIR) = 2
    st(SLEVEL) = 1
    st(SHP) = 36
    st(SMAXHP) = 36
    st(SMP) = 6
    st(SMAXMP) = 6
    st(SSTR) = 6
    st(SDEF) = 3
    st(SGOLD) = 45
    st(SHERBS) = 2
    LoadArea 0
    SetView
    DrawMap
END SUB

SUB StartFromCommandLine
    cl$ = RTRIM$(LTRIM$(COMMAND$))
    slot = -1
    IF LEN(cl$) = 1 THEN
        IF ASC(cl$) >= 48 AND ASC(cl$) <= 51 THEN slot = ASC(cl$) - 48
    END IF
    IF slot < 0 THEN
        NewGame
        Converse "intro"
    ELSEIF LoadSlot(slot) THEN
        gLastSlot = slot
        LoadArea st(SAREA)
        SetView
        DrawMap
        Notice "Welcome back, warden. Your game from slot " + Num$(slot) + " is restored."
    ELSE
        NewGame
        Notice "The save in slot " + Num$(slot) + " is missing, too short or damaged, so it cannot be loaded. A new game begins."
        Converse "intro"
    END IF
END SUB

' ---------------------------------------------------------------- drawing

SUB SetView
    gViewX = st(SX) \ 20
    gViewY = st(SY) \ 11
END SUB

SUB DrawMap
    ox = gViewX * 20
    oy = gViewY * 11
    FOR r = 0 TO 10
        FOR c = 0 TO 19
            PUT (c * 16, r * 16), tileImg(mapT(ox + c, oy + r) * TILESTRIDE), PSET
        NEXT
    NEXT
    FOR i = 0 TO gNpcs - 1
        IF npcX(i) >= ox AND npcX(i) < ox + 20 AND npcY(i) >= oy AND npcY(i) < oy + 11 THEN
            DrawSprite npcSpr(i), (npcX(i) - ox) * 16, (npcY(i) - oy) * 16
        END IF
    NEXT
    DrawHero
    DrawStatus
END SUB

SUB DrawCell (cx, cy)
    ox = gViewX * 20
    oy = gViewY * 11
    IF cx >= ox AND cx < ox + 20 AND cy >= oy AND cy < oy + 11 THEN
        PUT ((cx - ox) * 16, (cy - oy) * 16), tileImg(mapT(cx, cy) * TILESTRIDE), PSET
        n = NpcAt(cx, cy)
        IF n >= 0 THEN DrawSprite npcSpr(n), (cx - ox) * 16, (cy - oy) * 16
    END IF
END SUB

SUB DrawSprite (s, px, py)
    PUT (px, py), spriteImg(s * SPRITESTRIDE), AND
    PUT (px, py), spriteImg(s * SPRITESTRIDE + TILESTRIDE), OR
END SUB

SUB DrawHero
    DrawSprite st(SDIR), (st(SX) - gViewX * 20) * 16, (st(SY) - gViewY * 11) * 16
END SUB

SUB DrawIcon (n, px, py)
    PUT (px, py), uiImg(n * UISTRIDE), AND
    PUT (px, py), uiImg(n * UISTRIDE + UIPICTURE), OR
END SUB

SUB DrawStatus
    LINE (0, 176)-(319, 191), CNAVY, BF
    LINE (0, 176)-(319, 176), CGOLD
    DrawIcon 4, 4, 180
    DrawText 14, 180, "HP " + Num$(st(SHP)) + "/" + Num$(st(SMAXHP))
    DrawText 90, 180, "MP " + Num$(st(SMP)) + "/" + Num$(st(SMAXMP))
    DrawIcon 6, 160, 180
    DrawText 170, 180, "Lv " + Num$(st(SLEVEL))
    DrawIcon 5, 222, 180
    DrawText 232, 180, Num$(st(SGOLD)) + " gold"
END SUB

SUB DrawText (px, py, t$)
    ' The font holds codes 32 to 127 in order, 6x8 pixels each.
    cx = px
    FOR i = 1 TO LEN(t$)
        g = ASC(MID$(t$, i, 1)) - 32
        IF g < 0 OR g > 95 THEN g = 31
        IF cx <= 314 THEN PUT (cx, py), glyphImg(g * GLYPHSTRIDE), PSET
        cx = cx + 6
    NEXT
END SUB

SUB DrawFrame (x0, y0, x1, y1)
    ' Corners are pictures with rounded, transparent tips; the edges between
    ' them are three lines: gold, yellow, gold.
    LINE (x0 + 3, y0 + 3)-(x1 - 3, y1 - 3), CNAVY, BF
    DrawIcon 0, x0, y0
    DrawIcon 1, x1 - 7, y0
    DrawIcon 2, x0, y1 - 7
    DrawIcon 3, x1 - 7, y1 - 7
    LINE (x0 + 8, y0)-(x1 - 8, y0), CGOLD
    LINE (x0 + 8, y0 + 1)-(x1 - 8, y0 + 1), CYELLOW
    LINE (x0 + 8, y0 + 2)-(x1 - 8, y0 + 2), CGOLD
    LINE (x0 + 8, y1)-(x1 - 8, y1), CGOLD
    LINE (x0 + 8, y1 - 1)-(x1 - 8, y1 - 1), CYELLOW
    LINE (x0 + 8, y1 - 2)-(x1 - 8, y1 - 2), CGOLD
    LINE (x0, y0 + 8)-(x0, y1 - 8), CGOLD
    LINE (x0 + 1, y0 + 8)-(x0 + 1, y1 - 8), CYELLOW
    LINE (x0 + 2, y0 + 8)-(x0 + 2, y1 - 8), CGOLD
    LINE (x1, y0 + 8)-(x1, y1 - 8), CGOLD
    LINE (x1 - 1, y0 + 8)-(x1 - 1, y1 - 8), CYELLOW
    LINE (x1 - 2, y0 + 8)-(x1 - 2, y1 - 8), CGOLD
END SUB

' ---------------------------------------------------------------- text

FUNCTION Num$ (v)
    Num$ = LTRIM$(STR$(v))
END FUNCTION

FUNCTION Word$ (s$, n)
    ' The n-th word of s$ (1-based), words separated by blanks.
    count = 0
    i = 1
    total = LEN(s$)
    result$ = ""
    DO WHILE i <= total
        DO WHILE i <= total
            IF MID$(s$, i, 1) <> " " THEN EXIT DO
            i = i + 1
        LOOP
        IF i > total THEN EXIT DO
        start = i
        DO WHILE i <= total
            IF MID$(s$, i, 1) = " " THEN EXIT DO
            i = i + 1
        LOOP
        count = count + 1
        IF count = n THEN
            result$ = MID$(s$, start, i - start)
            EXIT DO
        END IF
    LOOP
    Word$ = result$
END FUNCTION

SUB Wrap (t$, maxw)
    ' Breaks t$ into lines of at most maxw characters, at blanks, into wl$().
    gLines = 0
    cur$ = ""
    i = 1
    total = LEN(t$)
    DO WHILE i <= total
        j = i
        DO WHILE j <= total
            IF MID$(t$, j, 1) = " " THEN EXIT DO
            j = j + 1
        LOOP
        wd$ = MID$(t$, i, j - i)
        IF LEN(cur$) = 0 THEN
            cur$ = wd$
        ELSEIF LEN(cur$) + 1 + LEN(wd$) <= maxw THEN
            cur$ = cur$ + " " + wd$
        ELSEIF gLines < 20 THEN
            wl$(gLines) = cur$
            gLines = gLines + 1
            cur$ = wd$
        END IF
        i = j + 1
    LOOP
    IF LEN(cur$) > 0 AND gLines < 20 THEN
        wl$(gLines) = cur$
        gLines = gLines + 1
    END IF
END SUB

SUB WaitEnter
    gWait$ = "text"
    DO
        k = ReadKey
    LOOP UNTIL k = KENTER OR k = KDEL
END SUB

SUB SayPage (who$, t$)
    ' One page of a conversation in the framed box above the status line,
    ' four lines at a time; Enter goes on.
    QB.KEYSTOP
    Wrap t$, 47
    first = 0
    DO
        DrawFrame 4, 108, 315, 175
        DrawText 14, 114, who$
        LINE (14, 123)-(14 + LEN(who$) * 6, 123), CGOLD
        FOR i = 0 TO 3
            IF first + i < gLines THEN DrawText 14, 128 + i * PITCH, wl$(first + i)
        NEXT
        DrawText 302, 164, CHR$(127)
        WaitEnter
        first = first + 4
    LOOP UNTIL first >= gLines
END SUB

SUB Notice (t$)
    SayPage "Brindlemoor", t$
    DrawMap
END SUB

FUNCTION FindConv (cvk$)
    FindConv = -1
    FOR i = 0 TO gConvs - 1
        IF cvKey$(i) = cvk$ THEN FindConv = i
    NEXT
END FUNCTION

SUB Converse (cvk$)
    c = FindConv(cvk$)
    IF c >= 0 THEN
        FOR p = 0 TO cvCount(c) - 1
            SayPage cvName$(c), tk$(cvFirst(c) + p)
        NEXT
    END IF
    DrawMap
END SUB

' ---------------------------------------------------------------- input

FUNCTION ReadKey
    k$ = INKEY$
    code = 0
    IF LEN(k$) = 1 THEN
        IF k$ = CHR$(13) THEN code = KENTER
        IF k$ = CHR$(27) THEN code = KESC
    ELSEIF LEN(k$) = 2 THEN
        SELECT CASE MID$(k$, 2, 1)
        CASE "H": code = KUP
        CASE "P": code = KDOWN
        CASE "K": code = KLEFT
        CASE "M": code = KRIGHT
        CASE "S": code = KDEL
        END SELECT
    END IF
    ReadKey = code
END FUNCTION

FUNCTION Choose (n, x, y, w)
    ' A framed list of mi$(0) to mi$(n - 1); arrows move, Enter picks,
    ' Delete gives -1.
    QB.KEYSTOP
    DrawFrame x, y, x + w, y + n * PITCH + 12
    FOR i = 0 TO n - 1
        DrawText x + 16, y + 7 + i * PITCH, mi$(i)
    NEXT
    sel = 0
    picked = -2
    DO
        gWait$ = "menu:" + mi$(0)
        DrawText x + 8, y + 7 + sel * PITCH, CHR$(127)
        k = ReadKey
        DrawText x + 8, y + 7 + sel * PITCH, " "
        SELECT CASE k
        CASE KUP
            IF sel > 0 THEN sel = sel - 1
        CASE KDOWN
            IF sel < n - 1 THEN sel = sel + 1
        CASE KENTER
            picked = sel
        CASE KDEL
            picked = -1
        END SELECT
    LOOP UNTIL picked > -2
    Choose = picked
END FUNCTION

FUNCTION Roll (n)
    ' A whole number from 0 to n - 1.
    r = INT(RND * n)
    IF r >= n THEN r = n - 1
    Roll = r
END FUNCTION

' ---------------------------------------------------------------- walking

FUNCTION NpcAt (x, y)
    NpcAt = -1
    FOR i = 0 TO gNpcs - 1
        IF npcX(i) = x AND npcY(i) = y THEN NpcAt = i
    NEXT
END FUNCTION

FUNCTION ExitAt (x, y)
    ExitAt = -1
    FOR i = 0 TO gExits - 1
        IF exX(i) = x AND exY(i) = y THEN ExitAt = i
    NEXT
END FUNCTION

FUNCTION ChestAt (x, y)
    ChestAt = -1
    FOR i = 0 TO gChests - 1
        IF chX(i) = x AND chY(i) = y THEN ChestAt = i
    NEXT
END FUNCTION

SUB TryMove (d)
    st(SDIR) = d
    nx = st(SX) + dirX(d)
    ny = st(SY) + dirY(d)
    moved = 0
    IF gHasLock AND nx = gLockX AND ny = gLockY AND st(SDOOR) = 0 THEN
        IF st(SQUEST) >= 2 THEN
            st(SDOOR) = 1
            mapT(gLockX, gLockY) = tileLut(ASC("."))
            Converse "door_open"
        ELSE
            Converse "door_sealed"
        END IF
        EXIT SUB
    END IF
    e = ExitAt(nx, ny)
    IF e >= 0 THEN
        TakeExit e
        EXIT SUB
    END IF
    IF nx >= 0 AND ny >= 0 AND nx < gAreaW AND ny < gAreaH THEN
        IF tileFlag(mapT(nx, ny)) <> 1 AND NpcAt(nx, ny) < 0 THEN moved = 1
    END IF
    IF moved = 0 THEN
        DrawCell st(SX), st(SY)
        DrawHero
        EXIT SUB
    END IF
    ox = st(SX)
    oy = st(SY)
    st(SX) = nx
    st(SY) = ny
    IF nx \ 20 <> gViewX OR ny \ 11 <> gViewY THEN
        SetView
        DrawMap
    ELSE
        DrawCell ox, oy
        DrawCell nx, ny
        DrawHero
    END IF
    ' Foes lurk in heather, bog and the barrow's dark, never on the paths.
    IF gQuiet > 0 THEN gQuiet = gQuiet - 1
    IF gEncA >= 0 AND tileFlag(mapT(nx, ny)) = 2 AND gQuiet = 0 THEN
        IF Roll(100) < 11 THEN
            SELECT CASE Roll(3)
            CASE 0: f = gEncA
            CASE 1: f = gEncB
            CASE ELSE: f = gEncC
            END SELECT
            result = Battle(f)
            gQuiet = 4
            IF result = 0 THEN
                Defeat
            ELSE
                DrawMap
            END IF
        END IF
    END IF
END SUB

SUB TakeExit (e)
    a = exArea(e)
    tx = exTX(e)
    ty = exTY(e)
    st(SAREA) = a
    st(SX) = tx
    st(SY) = ty
    LoadArea a
    SetView
    DrawMap
END SUB

SUB Interact
    ' Enter talks to whoever the warden faces (also across a counter), opens
    ' a chest, or else opens the warden's own menu.
    d = st(SDIR)
    fx = st(SX) + dirX(d)
    fy = st(SY) + dirY(d)
    n = NpcAt(fx, fy)
    inside = 0
    IF fx >= 0 AND fy >= 0 AND fx < gAreaW AND fy < gAreaH THEN inside = 1
    IF n < 0 AND inside = 1 THEN
        IF mapT(fx, fy) = tileLut(ASC("=")) THEN n = NpcAt(fx + dirX(d), fy + dirY(d))
    END IF
    IF n >= 0 THEN
        Talk n
    ELSEIF ChestAt(fx, fy) >= 0 THEN
        OpenChest chN(ChestAt(fx, fy))
    ELSE
        PlayerMenu
    END IF
END SUB

SUB Talk (n)
    SELECT CASE npcId$(n)
    CASE "maud"
        IF st(SQUEST) = 0 THEN
            Converse "maud1"
            st(SQUEST) = 1
            PlaceBryn
            DrawMap
        ELSEIF st(SQUEST) = 1 THEN
            Converse "maud2"
        ELSE
            Converse "maud3"
        END IF
    CASE "bryn"
        IF st(SQUEST) = 0 THEN
            Converse "bryn1"
        ELSE
            Converse "bryn2"
        END IF
    CASE "pip"
        Converse "pip"
    CASE "aldo"
        Converse "aldo"
    CASE "garth"
        Converse "garth"
        GearShop
    CASE "bess"
        Converse "bess"
        ItemShop
    CASE "tam"
        Inn
    CASE "ysolde"
        HealHero 999
        st(SMP) = st(SMAXMP)
        Converse "ysolde"
    CASE "wren"
        IF st(SQUEST) >= 2 THEN
            Converse "wren_after"
        ELSEIF st(SLEVEL) < 3 THEN
            Converse "wren_weak"
        ELSE
            Converse "wren_give"
            st(SQUEST) = 2
            Notice "You receive the Warden's Sigil."
        END IF
    CASE "cedric"
        HealHero 999
        st(SMP) = st(SMAXMP)
        IF st(SCEDRIC) = 0 THEN
            Converse "cedric1"
            st(SCEDRIC) = 1
        ELSE
            Converse "cedric2"
        END IF
    CASE "king"
        Converse "king"
        result = Battle(KINGFOE)
        IF result = 1 THEN
            st(SKING) = 1
            gWon = 1
        ELSE
            Defeat
        END IF
    END SELECT
END SUB

SUB OpenChest (n)
    IF st(SCHEST + n - 1) = 1 THEN
        Converse "chest_empty"
        EXIT SUB
    END IF
    st(SCHEST + n - 1) = 1
    SELECT CASE n
    CASE 1
        st(SGOLD) = st(SGOLD) + 60
        Notice "In the chest, wrapped in oilcloth, you find 60 gold."
    CASE 2
        st(STONICS) = st(STONICS) + 2
        IF st(STONICS) > 9 THEN st(STONICS) = 9
        st(SGOLD) = st(SGOLD) + 40
        Notice "In the chest you find 2 Tonics and 40 gold."
    CASE 3
        IF st(SWEAPON) < 3 THEN st(SWEAPON) = 3
        Notice "In the chest lies a sword that glows with faint runes: the Rune Blade. You take it up."
    END SELECT
END SUB

' ---------------------------------------------------------------- shops

SUB GearShop
    DO
        mi$(0) = weaponName$(1) + "  " + Num$(weaponPrice(1)) + "g"
        mi$(1) = weaponName$(2) + "  " + Num$(weaponPrice(2)) + "g"
        mi$(2) = armourName$(1) + "  " + Num$(armourPrice(1)) + "g"
        mi$(3) = armourName$(2) + "  " + Num$(armourPrice(2)) + "g"
        mi$(4) = "Leave"
        DrawStatus
        c = Choose(5, 150, 20, 160)
        IF c < 0 OR c = 4 THEN EXIT DO
        IF c < 2 THEN
            w = c + 1
            IF st(SWEAPON) >= w THEN
                SayPage "Garth", "You already carry a blade as good as that."
            ELSEIF st(SGOLD) < weaponPrice(w) THEN
                SayPage "Garth", "That's more gold than you've got, warden."
            ELSE
                st(SGOLD) = st(SGOLD) - weaponPrice(w)
                st(SWEAPON) = w
                SayPage "Garth", "The " + weaponName$(w) + " is yours. Keep the edge oiled."
            END IF
        ELSE
            w = c - 1
            IF st(SARMOUR) >= w THEN
                SayPage "Garth", "What you're wearing already turns a blade as well as that."
            ELSEIF st(SGOLD) < armourPrice(w) THEN
                SayPage "Garth", "That's more gold than you've got, warden."
            ELSE
                st(SGOLD) = st(SGOLD) - armourPrice(w)
                st(SARMOUR) = w
                SayPage "Garth", "The " + armourName$(w) + " fits you well enough."
            END IF
        END IF
    LOOP
    DrawMap
END SUB

SUB ItemShop
    DO
        FOR i = 0 TO 2
            mi$(i) = itemName$(i) + "  " + Num$(itemPrice(i)) + "g"
        NEXT
        mi$(3) = "Leave"
        DrawStatus
        c = Choose(4, 150, 20, 160)
        IF c < 0 OR c = 3 THEN EXIT DO
        IF st(SHERBS + c) >= 9 THEN
            SayPage "Bess", "You can't carry more than nine of those, dear."
        ELSEIF st(SGOLD) < itemPrice(c) THEN
            SayPage "Bess", "Not enough gold for that, I'm afraid."
        ELSE
            st(SGOLD) = st(SGOLD) - itemPrice(c)
            st(SHERBS + c) = st(SHERBS + c) + 1
            SayPage "Bess", "One " + itemName$(c) + ". Anything else?"
        END IF
    LOOP
    DrawMap
END SUB

SUB Inn
    Converse "tam"
    mi$(0) = "Rest (10g)"
    mi$(1) = "Leave"
    c = Choose(2, 190, 40, 110)
    IF c = 0 THEN
        IF st(SGOLD) >= 10 THEN
            st(SGOLD) = st(SGOLD) - 10
            HealHero 999
            st(SMP) = st(SMAXMP)
            Converse "tam_rest"
        ELSE
            Converse "tam_poor"
        END IF
    END IF
    DrawMap
END SUB

SUB HealHero (amount)
    st(SHP) = st(SHP) + amount
    IF st(SHP) > st(SMAXHP) THEN st(SHP) = st(SMAXHP)
END SUB

' ---------------------------------------------------------------- the warden's menu

SUB PlayerMenu
    DO
        mi$(0) = "Status"
        mi$(1) = "Items"
        mi$(2) = "Save"
        mi$(3) = "Close"
        c = Choose(4, 8, 8, 80)
        SELECT CASE c
        CASE 0: ShowStatus
        CASE 1: ItemMenu
        CASE 2: SaveMenu
        END SELECT
        DrawMap
    LOOP UNTIL c = 3 OR c = -1
END SUB

SUB ShowStatus
    DrawFrame 96, 8, 311, 130
    DrawText 106, 16, "The Warden of Brindlemoor"
    DrawText 106, 30, "Level " + Num$(st(SLEVEL)) + "   Exp " + Num$(st(SEXP)) + " (next " + Num$(NextLevelExp) + ")"
    DrawText 106, 40, "HP " + Num$(st(SHP)) + "/" + Num$(st(SMAXHP)) + "   MP " + Num$(st(SMP)) + "/" + Num$(st(SMAXMP))
    DrawText 106, 50, "Strength " + Num$(st(SSTR)) + "   Defence " + Num$(st(SDEF))
    DrawText 106, 64, "Weapon  " + weaponName$(st(SWEAPON)) + " +" + Num$(weaponPow(st(SWEAPON)))
    DrawText 106, 74, "Armour  " + armourName$(st(SARMOUR)) + " +" + Num$(armourPow(st(SARMOUR)))
    DrawText 106, 84, "Gold    " + Num$(st(SGOLD))
    IF st(SQUEST) >= 2 THEN DrawText 106, 98, "Carrying the Warden's Sigil"
    DrawText 106, 112, "Foes defeated: " + Num$(st(SWINS))
    WaitEnter
END SUB

SUB ItemMenu
    DO
        FOR i = 0 TO 2
            mi$(i) = itemName$(i) + " x" + Num$(st(SHERBS + i))
        NEXT
        c = Choose(3, 96, 8, 130)
        IF c < 0 THEN EXIT DO
        IF st(SHERBS + c) = 0 THEN
            SayPage "Items", "You have none of those."
        ELSEIF c = 2 THEN
            SayPage "Items", "The Rowan Charm is for battle: it strikes a foe with old green fire."
        ELSEIF st(SHP) = st(SMAXHP) THEN
            SayPage "Items", "You are not hurt."
        ELSE
            st(SHERBS + c) = st(SHERBS + c) - 1
            IF c = 0 THEN HealHero 25 ELSE HealHero 70
            SayPage "Items", "You feel better. HP " + Num$(st(SHP)) + "/" + Num$(st(SMAXHP)) + "."
        END IF
        DrawMap
    LOOP
END SUB

SUB SaveMenu
    FOR i = 0 TO 3
        mi$(i) = "Slot " + Num$(i)
    NEXT
    c = Choose(4, 96, 8, 80)
    IF c >= 0 THEN
        SaveGame c
        gLastSlot = c
        SayPage "Brindlemoor", "Your journey is saved in slot " + Num$(c) + "."
    END IF
END SUB

' ---------------------------------------------------------------- saving

FUNCTION Checksum& (t$)
    sum& = 7
    FOR i = 1 TO LEN(t$)
        sum& = (sum& * 31 + ASC(MID$(t$, i, 1))) MOD 65521
    NEXT
    Checksum& = sum&
END FUNCTION

SUB SaveGame (slot)
    ' "BRMS", the version, each state word low byte first, the check value.
    s$ = "BRMS" + CHR$(SAVEVERSION)
    FOR i = 0 TO NSTATE - 1
        v = st(i)
        lo = v AND 255
        hi = (v AND 32512) \ 256
        IF v < 0 THEN hi = hi + 128
        s$ = s$ + CHR$(lo) + CHR$(hi)
    NEXT
    sum& = Checksum&(s$)
    lo = sum& MOD 256
    hi = sum& \ 256
    s$ = s$ + CHR$(lo) + CHR$(hi)
    f = FREEFILE
    OPEN "save" + Num$(slot) + ".sav" FOR BINARY AS #f
    PUT #f, , s$
    CLOSE #f
END SUB

FUNCTION LoadSlot (slot)
    ' 1 when the slot held a whole, undamaged save of this version; st() is
    ' then restored. Anything else leaves st() alone and gives 0.
    LoadSlot = 0
    f = FREEFILE
    OPEN "save" + Num$(slot) + ".sav" FOR BINARY AS #f
    size = LOF(f)
    IF size <> SAVESIZE THEN
        CLOSE #f
        EXIT FUNCTION
    END IF
    s$ = SPACE$(SAVESIZE)
    GET #f, , s$
    CLOSE #f
    IF MID$(s$, 1, 4) <> "BRMS" THEN EXIT FUNCTION
    IF ASC(MID$(s$, 5, 1)) <> SAVEVERSION THEN EXIT FUNCTION
    lo = ASC(MID$(s$, SAVESIZE - 1, 1))
    hi = ASC(MID$(s$, SAVESIZE, 1))
    IF Checksum&(MID$(s$, 1, SAVESIZE - 2)) <> lo + hi * 256& THEN EXIT FUNCTION
    DIM v(31)
    FOR i = 0 TO NSTATE - 1
        lo = ASC(MID$(s$, 6 + i * 2, 1))
        hi = ASC(MID$(s$, 7 + i * 2, 1))
        v(i) = lo + (hi AND 127) * 256
        IF hi >= 128 THEN v(i) = v(i) - 32767 - 1
    NEXT
    ' A save that passes its check value but describes an impossible warden
    ' is refused all the same.
    ok = 1
    IF v(SAREA) < 0 OR v(SAREA) > 4 OR v(SX) < 0 OR v(SX) > 59 OR v(SY) < 0 OR v(SY) > 21 THEN ok = 0
    IF v(SDIR) < 0 OR v(SDIR) > 3 OR v(SLEVEL) < 1 OR v(SHP) < 1 OR v(SHP) > v(SMAXHP) THEN ok = 0
    IF v(SWEAPON) < 0 OR v(SWEAPON) > 3 OR v(SARMOUR) < 0 OR v(SARMOUR) > 2 OR v(SGOLD) < 0 THEN ok = 0
    FOR i = 0 TO 2
        IF v(SHERBS + i) < 0 OR v(SHERBS + i) > 9 THEN ok = 0
    NEXT
    IF ok = 0 THEN EXIT FUNCTION
    FOR i = 0 TO NSTATE - 1
        st(i) = v(i)
    NEXT
    LoadSlot = 1
END FUNCTION

' ---------------------------------------------------------------- battle

SUB DrawBattle (f)
    ground = CMOSS
    IF st(SAREA) >= 3 THEN ground = CSHADOW
    LINE (0, 0)-(319, 175), CDEEPBLUE, BF
    LINE (0, 78)-(319, 175), ground, BF
    LINE (0, 78)-(319, 78), CBLACK
    PUT (144, 50), foeImg(f * FOESTRIDE), AND
    PUT (144, 50), foeImg(f * FOESTRIDE + FOEPICTURE), OR
    DrawFrame 70, 4, 249, 36
    DrawText 160 - LEN(foeName$(f)) * 3, 11, foeName$(f)
    DrawFoeBar
    DrawStatus
END SUB

SUB DrawFoeBar
    LINE (80, 23)-(239, 27), CBLACK, BF
    w = (158& * gFoeHp) \ gFoeMax
    IF w > 0 THEN LINE (81, 24)-(80 + w, 26), CRED, BF
END SUB

SUB BattleMsg (t$)
    QB.KEYSTOP
    Wrap t$, 33
    first = 0
    DO
        DrawFrame 96, 112, 315, 173
        FOR i = 0 TO 3
            IF first + i < gLines THEN DrawText 106, 119 + i * PITCH, wl$(first + i)
        NEXT
        DrawText 302, 162, CHR$(127)
        WaitEnter
        first = first + 4
    LOOP UNTIL first >= gLines
END SUB

FUNCTION Battle (f)
    ' 1: the foe is beaten; 2: the warden got away; 0: the warden fell.
    gFoeMax = foeHp(f) + Roll(3)
    gFoeHp = gFoeMax
    gChill = 0
    gTurn = 0
    DrawBattle f
    IF f = KINGFOE THEN
        BattleMsg "The Barrow King rises from his throne, and the cold comes with him."
    ELSE
        BattleMsg "A " + foeName$(f) + " comes at you out of the dark!"
    END IF
    outcome = -1
    DO
        gGuard = 0
        acted = 1
        mi$(0) = "Attack"
        mi$(1) = "Kindle"
        mi$(2) = "Guard"
        mi$(3) = "Item"
        mi$(4) = "Flee"
        c = Choose(5, 4, 112, 84)
        SELECT CASE c
        CASE 0
            dmg = st(SSTR) + weaponPow(st(SWEAPON)) + Roll(4) - foeDef(f)
            IF dmg < 1 THEN dmg = 1
            IF Roll(12) = 0 THEN
                dmg = dmg * 2
                BattleMsg "A fine blow! The " + foeName$(f) + " takes " + Num$(dmg) + " damage."
            ELSE
                BattleMsg "You strike. The " + foeName$(f) + " takes " + Num$(dmg) + " damage."
            END IF
            gFoeHp = gFoeHp - dmg
        CASE 1
            IF st(SMP) < KINDLECOST THEN
                BattleMsg "You have not the strength left to kindle a flame."
                acted = 0
            ELSE
                st(SMP) = st(SMP) - KINDLECOST
                dmg = 8 + st(SLEVEL) * 3 + Roll(4)
                IF foeUndead(f) THEN dmg = dmg * 3 \ 2
                gFoeHp = gFoeHp - dmg
                DrawStatus
                IF foeUndead(f) THEN
                    BattleMsg "Fire leaps from your hand! The dead thing shrieks and takes " + Num$(dmg) + " damage."
                ELSE
                    BattleMsg "Fire leaps from your hand! The " + foeName$(f) + " takes " + Num$(dmg) + " damage."
                END IF
            END IF
        CASE 2
            gGuard = 1
            st(SMP) = st(SMP) + 1
            IF st(SMP) > st(SMAXMP) THEN st(SMP) = st(SMAXMP)
            DrawStatus
            BattleMsg "You raise your guard and steady your breath."
        CASE 3
            acted = BattleItem(f)
        CASE 4
            IF f = KINGFOE THEN
                BattleMsg "There is no way out but through him."
            ELSEIF Roll(10) < 6 THEN
                BattleMsg "You slip away into the dark."
                outcome = 2
            ELSE
                BattleMsg "The " + foeName$(f) + " cuts you off!"
            END IF
        CASE ELSE
            acted = 0
        END SELECT
        IF gFoeHp < 0 THEN gFoeHp = 0
        DrawFoeBar
        IF outcome < 0 AND gFoeHp = 0 THEN
            outcome = 1
            LINE (144, 50)-(175, 81), CDEEPBLUE, BF
            IF st(SAREA) >= 3 THEN LINE (144, 78)-(175, 81), CSHADOW, BF ELSE LINE (144, 78)-(175, 81), CMOSS, BF
            LINE (144, 78)-(175, 78), CBLACK
            st(SWINS) = st(SWINS) + 1
            IF f = KINGFOE THEN
                BattleMsg "The Barrow King crumbles into dust and bone."
            ELSE
                st(SGOLD) = st(SGOLD) + foeGold(f)
                IF st(SGOLD) > 9999 THEN st(SGOLD) = 9999
                DrawStatus
                BattleMsg "The " + foeName$(f) + " is beaten. You gain " + Num$(foeExp(f)) + " experience and " + Num$(foeGold(f)) + " gold."
                GainExp foeExp(f)
            END IF
        END IF
        IF outcome < 0 AND acted = 1 THEN
            IF FoeTurn(f) = 0 THEN outcome = 0
        END IF
    LOOP UNTIL outcome >= 0
    Battle = outcome
END FUNCTION

FUNCTION BattleItem (f)
    ' 1 when an item was used (the foe then takes its turn), 0 when not.
    BattleItem = 0
    FOR i = 0 TO 2
        mi$(i) = itemName$(i) + " x" + Num$(st(SHERBS + i))
    NEXT
    c = Choose(3, 4, 60, 110)
    DrawBattle f
    IF c < 0 THEN EXIT FUNCTION
    IF st(SHERBS + c) = 0 THEN
        BattleMsg "You have none left."
        EXIT FUNCTION
    END IF
    st(SHERBS + c) = st(SHERBS + c) - 1
    SELECT CASE c
    CASE 0
        HealHero 25
        DrawStatus
        BattleMsg "You chew the bitter herb. HP " + Num$(st(SHP)) + "."
    CASE 1
        HealHero 70
        DrawStatus
        BattleMsg "You drink the tonic. HP " + Num$(st(SHP)) + "."
    CASE 2
        gFoeHp = gFoeHp - 40
        BattleMsg "The Rowan Charm bursts into green fire: 40 damage!"
    END SELECT
    BattleItem = 1
END FUNCTION

FUNCTION FoeTurn (f)
    ' The foe's answer; 0 when the warden falls.
    FoeTurn = 1
    gTurn = gTurn + 1
    armour = st(SDEF) + armourPow(st(SARMOUR))
    IF f = KINGFOE AND gChill = 1 THEN
        gChill = 0
        dmg = 60 + Roll(6) - armour \ 2
        IF gGuard THEN dmg = dmg \ 4
        st(SHP) = st(SHP) - dmg
        IF st(SHP) < 0 THEN st(SHP) = 0
        DrawStatus
        IF gGuard THEN
            BattleMsg "The Grave Chill breaks against your guard. You take " + Num$(dmg) + " damage."
        ELSE
            BattleMsg "The Grave Chill sinks into your bones! You take " + Num$(dmg) + " damage."
        END IF
    ELSEIF f = KINGFOE AND gTurn MOD 3 = 0 THEN
        gChill = 1
        BattleMsg "The Barrow King draws a long, rattling breath. Frost creeps over the stones..."
    ELSEIF Roll(10) = 0 THEN
        BattleMsg "The " + foeName$(f) + " lunges and misses."
    ELSE
        dmg = foeAtk(f) + Roll(3) - armour
        IF dmg < 1 THEN dmg = 1
        IF gGuard THEN dmg = dmg \ 2
        st(SHP) = st(SHP) - dmg
        IF st(SHP) < 0 THEN st(SHP) = 0
        DrawStatus
        BattleMsg "The " + foeName$(f) + " hits you for " + Num$(dmg) + " damage."
    END IF
    IF st(SHP) = 0 THEN FoeTurn = 0
END FUNCTION

FUNCTION NextLevelExp
    ' The experience that makes the next level: 12, 40, 84, 144, 220, 312...
    NextLevelExp = 8 * st(SLEVEL) * st(SLEVEL) + 4 * st(SLEVEL)
END FUNCTION

SUB GainExp (amount)
    st(SEXP) = st(SEXP) + amount
    IF st(SEXP) > 30000 THEN st(SEXP) = 30000
    DO WHILE st(SEXP) >= NextLevelExp AND st(SLEVEL) < 40
        st(SLEVEL) = st(SLEVEL) + 1
        st(SMAXHP) = st(SMAXHP) + 9
        st(SMAXMP) = st(SMAXMP) + 2
        st(SSTR) = st(SSTR) + 2
        st(SDEF) = st(SDEF) + 1
        HealHero 9
        st(SMP) = st(SMP) + 2
        DrawStatus
        BattleMsg "You reach level " + Num$(st(SLEVEL)) + "! You feel stronger."
    LOOP
END SUB

' ---------------------------------------------------------------- endings

SUB Defeat
    LINE (0, 0)-(319, 191), CBLACK, BF
    c = FindConv("defeat")
    SayPage cvName$(c), tk$(cvFirst(c))
    n = 0
    IF gLastSlot >= 0 THEN
        mi$(0) = "Continue from your last save"
        mi$(1) = "Start again"
        n = 2
    ELSE
        mi$(0) = "Start again"
        n = 1
    END IF
    c = -1
    DO WHILE c < 0
        c = Choose(n, 60, 60, 200)
    LOOP
    IF n = 2 AND c = 0 THEN
        IF LoadSlot(gLastSlot) THEN
            LoadArea st(SAREA)
            SetView
            DrawMap
            Notice "You wake where you last rested."
            EXIT SUB
        END IF
    END IF
    NewGame
    Converse "intro"
END SUB

SUB Ending
    LINE (0, 0)-(319, 191), CBLACK, BF
    Converse "ending"
    LINE (0, 0)-(319, 191), CBLACK, BF
    DrawFrame 90, 70, 229, 110
    DrawText 133, 86, "THE  END"
    WaitEnter
    gQuit = 1
END SUB
