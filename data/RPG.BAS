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
DECLARE SUB PlacePeople (a)
DECLARE SUB SetView ()
DECLARE SUB DrawMap ()
DECLARE SUB DrawCell (cx, cy)
DECLARE SUB DrawSprite (s, px, py)
DECLARE SUB DrawHero ()
DECLARE SUB DrawPerson (n, px, py)
DECLARE SUB FindEdges ()
DECLARE FUNCTION MeetsOther (t, n)
DECLARE SUB DrawEdges (cx, cy, px, py)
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
DECLARE FUNCTION SaveGame (slot)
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
DECLARE FUNCTION Choose (id$, n, x, y, w)
DECLARE FUNCTION Word$ (s$, n)
DECLARE FUNCTION Num$ (v)
DECLARE FUNCTION Columns$ (l$, r$, w)
DECLARE FUNCTION AreaIndex (a$)
DECLARE FUNCTION NpcAt (x, y)
DECLARE FUNCTION ExitAt (x, y)
DECLARE FUNCTION ChestAt (x, y)
DECLARE FUNCTION FindConv (cvk$)
DECLARE FUNCTION LoadSlot (slot)
DECLARE FUNCTION Checksum& (t$)
DECLARE FUNCTION Roll (n)
DECLARE FUNCTION NextLevelExp ()
DECLARE FUNCTION TheFoe$ (f)
DECLARE FUNCTION Cover$ ()
DECLARE FUNCTION BattleGround ()
DECLARE FUNCTION BattleSky ()
DECLARE SUB DrawFoePatch ()
DECLARE SUB DrawFoe (f, px)
DECLARE SUB FoeHit (f, dmg, t$)
DECLARE SUB WardenHit (dmg, t$)
DECLARE FUNCTION Remembered (id$, n)
DECLARE SUB Remember (id$, sel)
DECLARE SUB DrawMenuBox (l)
DECLARE SUB DrawInfo (t$)
DECLARE FUNCTION TileKey$ (x, y)
DECLARE FUNCTION Described (fx, fy)
DECLARE SUB BarrowDoor ()
DECLARE FUNCTION Compare$ (pow, have, name$)
DECLARE SUB BuyGear (kind, g)
DECLARE SUB SellItems ()
DECLARE SUB QuestLog ()
DECLARE SUB ShowControls ()
DECLARE SUB DrawPage (title$, t$)
DECLARE FUNCTION ReadSlot (slot)
DECLARE FUNCTION SlotBytes$ (slot)
DECLARE FUNCTION ValidSave ()
DECLARE FUNCTION SlotLine$ (slot)
DECLARE FUNCTION LevelExp (level)
DECLARE SUB ShowFigures ()
DECLARE SUB DrawHeading (py, t$)
DECLARE SUB AreaEntered (a)
DECLARE SUB BattleBegins (f)
DECLARE SUB BattleEnds (f, outcome)
DECLARE SUB LevelGained ()
DECLARE SUB ChestOpened ()
DECLARE SUB DoorOpened ()
DECLARE SUB Healed ()
DECLARE SUB LoadTunes ()
DECLARE SUB PlayMusic (n$)
DECLARE SUB PlaySfx (n$)
DECLARE FUNCTION TuneIndex (n$)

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
CONST SFALLS = 26
CONST SSTEPS = 27
CONST SSHEEP = 28
CONST NSTATE = 32
' Counters stop here, well inside INTEGER.
CONST COUNTCAP = 30000
CONST MAXLEVEL = 40

' Save files: marker, version, the state as 16-bit words, a check value.
CONST SAVEVERSION = 1
CONST SAVESIZE = 71
' What ReadSlot finds in a slot.
CONST SLOTEMPTY = 0
CONST SLOTGOOD = 1
CONST SLOTBAD = 2

' The warden's figures: at level 1, and what each level adds.
CONST HPBASE = 36
CONST HPGAIN = 9
CONST MPBASE = 6
CONST MPGAIN = 2
CONST STRBASE = 6
CONST STRGAIN = 2
CONST DEFBASE = 3
CONST DEFGAIN = 1

' Colours of the palette (data/art/palette.txt).
CONST CBLACK = 0
CONST CNAVY = 1
CONST CDEEPBLUE = 2
CONST CDARKGREY = 8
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
' The warden's sprites: facing down, up, left, right, then the same four in
' the second step of walking.
CONST HEROSTEP = 15
' The people face the viewer; then come each person's back view and the views
' facing left and right, three to a person, in the order of the people.
CONST FIRSTPERSON = 4
CONST PEOPLEVIEWS = 19
CONST KINDLECOST = 3

DIM SHARED st(31)
DIM SHARED tileImg(4430), spriteImg(13600), foeImg(7200), uiImg(480), glyphImg(2500), edgeImg(2100)
DIM SHARED tileLut(127), tileFlag(40), gTileKeys$
DIM SHARED mapT(59, 21)
' The sides of each bog and water tile that meet other ground: 1 north,
' 2 south, 4 west, 8 east.
DIM SHARED mapE(59, 21)
DIM SHARED gAreaW, gAreaH, gEncA, gEncB, gEncC, gViewX, gViewY
DIM SHARED exX(15), exY(15), exArea(15), exTX(15), exTY(15), gExits
DIM SHARED npcX(15), npcY(15), npcSpr(15), npcId$(15), npcDir(15), gNpcs
DIM SHARED chX(7), chY(7), chN(7), gChests
DIM SHARED gLockX, gLockY, gHasLock
DIM SHARED tk$(200), cvKey$(60), cvName$(60), cvFirst(60), cvCount(60), gConvs
DIM SHARED wl$(20), gLines
DIM SHARED mi$(10)
' The menus open beneath the one that waits (the warden's menu under its item
' list), drawn again whenever a message has covered them: level, place, lines
' and the line picked there.
DIM SHARED lvX(3), lvY(3), lvW(3), lvN(3), lvSel(3), lvItem$(3, 7), gMenuLevel
' The line each menu was left on, by name, so that coming back finds it there.
DIM SHARED memId$(15), memSel(15), gMems
' A line of help per menu line (shops, items), shown under the menu; empty: none.
DIM SHARED miInfo$(10)
' The cursor line of the waiting menu, for scripted players.
DIM SHARED gSel
DIM SHARED areaFile$(4), areaName$(4), areaShort$(4)
DIM SHARED dirX(3), dirY(3)
DIM SHARED itemName$(2), itemPrice(2), itemInfo$(2)
DIM SHARED weaponName$(3), weaponPow(3), weaponPrice(3)
DIM SHARED armourName$(3), armourPow(3), armourPrice(3)
' A save's state as read from its slot, checked before it becomes st().
DIM SHARED sv(31)
DIM SHARED foeName$(6), foeHp(6), foeAtk(6), foeDef(6), foeExp(6), foeGold(6), foeUndead(6)
DIM SHARED gFoeHp, gFoeMax, gGuard, gChill, gTurn, gQuiet
DIM SHARED gWon, gLastSlot
' Old Wren has sent the warden away to grow stronger (this run only).
DIM SHARED gWrenRefused
' What the program waits for at its key wait: "walk", "text" or "menu:" and
' the first item. Scripted players and the tests read it from variable dumps.
DIM SHARED gWait$
' The named tunes of tunes.txt, music and sounds.
DIM SHARED tuneName$(39), tuneMelody$(39), tuneBass$(39), gTunes

SCREEN 13
LoadPalette
LoadArt
LoadTileKeys
LoadTalk
LoadTunes
SetupTables
gLastSlot = -1
' A tap walks one tile; a held arrow walks on after a quarter of a second, one
' tile every 130 ms.
QB.KEYRATE 130, 250
StartFromCommandLine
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
    ' The ending stays on its last screen until the player leaves the game.
    IF gWon THEN Ending
LOOP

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
    DEF SEG = VARSEG(edgeImg(0))
    BLOAD "edges.bin", 0
    DEF SEG
END SUB

SUB LoadTileKeys
    ' Line 1: the map character of every tile; line 2: its behaviour digit
    ' (0 walkable, 1 solid, 2 walkable where foes lurk).
    f = FREEFILE
    OPEN "tiles.key" FOR INPUT AS #f
    LINE INPUT #f, gTileKeys$
    LINE INPUT #f, flags$
    CLOSE #f
    FOR i = 1 TO LEN(gTileKeys$)
        tileLut(ASC(MID$(gTileKeys$, i, 1))) = i - 1
        tileFlag(i - 1) = VAL(MID$(flags$, i, 1))
    NEXT
END SUB

FUNCTION TileKey$ (x, y)
    ' The map character of the tile at x, y of the area.
    TileKey$ = MID$(gTileKeys$, mapT(x, y) + 1, 1)
END FUNCTION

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
    areaShort$(0) = "Village"
    areaShort$(1) = "Inn"
    areaShort$(2) = "Moor"
    areaShort$(3) = "Barrow"
    areaShort$(4) = "King's hall"
    dirX(0) = 0: dirY(0) = 1
    dirX(1) = 0: dirY(1) = -1
    dirX(2) = -1: dirY(2) = 0
    dirX(3) = 1: dirY(3) = 0
    itemName$(0) = "Herb": itemPrice(0) = 6
    itemName$(1) = "Tonic": itemPrice(1) = 20
    itemName$(2) = "Rowan Charm": itemPrice(2) = 25
    itemInfo$(0) = "Herb: mends 25 HP, in a fight or on the road."
    itemInfo$(1) = "Tonic: mends 70 HP, in a fight or on the road."
    itemInfo$(2) = "Rowan Charm: bursts into green fire on a foe for 40 damage. For battle only."
    weaponName$(0) = "Oak Staff": weaponPow(0) = 1: weaponPrice(0) = 0
    weaponName$(1) = "Short Sword": weaponPow(1) = 4: weaponPrice(1) = 35
    weaponName$(2) = "Iron Sword": weaponPow(2) = 8: weaponPrice(2) = 110
    weaponName$(3) = "Rune Blade": weaponPow(3) = 13: weaponPrice(3) = 0
    armourName$(0) = "Jerkin": armourPow(0) = 0: armourPrice(0) = 0
    armourName$(1) = "Leather Coat": armourPow(1) = 2: armourPrice(1) = 30
    armourName$(2) = "Mail Shirt": armourPow(2) = 5: armourPrice(2) = 100
    armourName$(3) = "Warden's Mail": armourPow(3) = 9: armourPrice(3) = 240
    ' name, hit points, attack, defence, experience, gold, undead
    ' Each area's foes are a step up from the last: the moor's need two or three
    ' blows at first, the barrow's hit through a mail shirt.
    foeName$(0) = "Moor Rat": foeHp(0) = 12: foeAtk(0) = 7: foeDef(0) = 0: foeExp(0) = 6: foeGold(0) = 4
    foeName$(1) = "Bog Wisp": foeHp(1) = 16: foeAtk(1) = 8: foeDef(1) = 2: foeExp(1) = 8: foeGold(1) = 5: foeUndead(1) = 1
    foeName$(2) = "Grey Wolf": foeHp(2) = 24: foeAtk(2) = 11: foeDef(2) = 3: foeExp(2) = 12: foeGold(2) = 8
    foeName$(3) = "Peat Ghoul": foeHp(3) = 36: foeAtk(3) = 15: foeDef(3) = 6: foeExp(3) = 16: foeGold(3) = 12: foeUndead(3) = 1
    foeName$(4) = "Barrow Wight": foeHp(4) = 42: foeAtk(4) = 18: foeDef(4) = 7: foeExp(4) = 22: foeGold(4) = 15: foeUndead(4) = 1
    foeName$(5) = "Bone Knight": foeHp(5) = 54: foeAtk(5) = 21: foeDef(5) = 8: foeExp(5) = 32: foeGold(5) = 20: foeUndead(5) = 1
    foeName$(6) = "The Barrow King": foeHp(6) = 180: foeAtk(6) = 24: foeDef(6) = 10: foeUndead(6) = 1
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
                npcDir(gNpcs) = 0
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
    FOR i = 0 TO gChests - 1
        IF st(SCHEST + chN(i) - 1) = 1 THEN mapT(chX(i), chY(i)) = tileLut(ASC("c"))
    NEXT
    FindEdges
    PlacePeople a
    AreaEntered a
END SUB

SUB FindEdges
    bog = tileLut(ASC("b"))
    water = tileLut(ASC("~"))
    FOR r = 0 TO gAreaH - 1
        FOR c = 0 TO gAreaW - 1
            t = mapT(c, r)
            e = 0
            IF t = bog OR t = water THEN
                IF r > 0 THEN
                    IF MeetsOther(t, mapT(c, r - 1)) THEN e = e + 1
                END IF
                IF r < gAreaH - 1 THEN
                    IF MeetsOther(t, mapT(c, r + 1)) THEN e = e + 2
                END IF
                IF c > 0 THEN
                    IF MeetsOther(t, mapT(c - 1, r)) THEN e = e + 4
                END IF
                IF c < gAreaW - 1 THEN
                    IF MeetsOther(t, mapT(c + 1, r)) THEN e = e + 8
                END IF
            END IF
            mapE(c, r) = e
        NEXT
    NEXT
END SUB

FUNCTION MeetsOther (t, n)
    ' 1 when a tile t of bog or water has an edge toward its neighbour n: water
    ' toward any other ground, bog toward any but water (the water draws that
    ' bank itself).
    MeetsOther = 0
    water = tileLut(ASC("~"))
    IF t = water AND n <> water THEN MeetsOther = 1
    IF t = tileLut(ASC("b")) AND n <> t AND n <> water THEN MeetsOther = 1
END FUNCTION

SUB PlacePeople (a)
    ' Where the story has moved people: Bryn stands aside from the gate once
    ' Maud has spoken, Wat is on the moor until he is found and at home after,
    ' and the king is gone once beaten.
    FOR i = 0 TO gNpcs - 1
        SELECT CASE npcId$(i)
        CASE "bryn"
            IF st(SQUEST) >= 1 THEN npcX(i) = 35
        CASE "wat"
            IF (a = 2) = (st(SSHEEP) >= 2) THEN npcX(i) = -1
        CASE "king"
            IF st(SKING) = 1 THEN npcX(i) = -1
        END SELECT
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
    st(SHP) = HPBASE
    st(SMAXHP) = HPBASE
    st(SMP) = MPBASE
    st(SMAXMP) = MPBASE
    st(SSTR) = STRBASE
    st(SDEF) = DEFBASE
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
        SetView
        DrawMap
        Notice "Welcome back, warden. Your game from slot " + Num$(slot + 1) + " is restored."
    ELSE
        NewGame
        Notice "The save in slot " + Num$(slot + 1) + " is missing, too short or damaged, so it cannot be loaded. A new game begins."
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
            IF mapE(ox + c, oy + r) THEN DrawEdges ox + c, oy + r, c * 16, r * 16
        NEXT
    NEXT
    FOR i = 0 TO gNpcs - 1
        IF npcX(i) >= ox AND npcX(i) < ox + 20 AND npcY(i) >= oy AND npcY(i) < oy + 11 THEN
            DrawPerson i, (npcX(i) - ox) * 16, (npcY(i) - oy) * 16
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
        IF mapE(cx, cy) THEN DrawEdges cx, cy, (cx - ox) * 16, (cy - oy) * 16
        n = NpcAt(cx, cy)
        IF n >= 0 THEN DrawPerson n, (cx - ox) * 16, (cy - oy) * 16
    END IF
END SUB

SUB DrawEdges (cx, cy, px, py)
    ' The edge pictures run bog north, south, west, east, then water the same.
    e = mapE(cx, cy)
    first = 0
    IF mapT(cx, cy) = tileLut(ASC("~")) THEN first = 4
    bit = 1
    FOR i = 0 TO 3
        IF e AND bit THEN
            PUT (px, py), edgeImg((first + i) * SPRITESTRIDE), AND
            PUT (px, py), edgeImg((first + i) * SPRITESTRIDE + TILESTRIDE), OR
        END IF
        bit = bit * 2
    NEXT
END SUB

SUB DrawSprite (s, px, py)
    PUT (px, py), spriteImg(s * SPRITESTRIDE), AND
    PUT (px, py), spriteImg(s * SPRITESTRIDE + TILESTRIDE), OR
END SUB

SUB DrawPerson (n, px, py)
    s = npcSpr(n)
    IF npcDir(n) > 0 THEN s = PEOPLEVIEWS + (s - FIRSTPERSON) * 3 + npcDir(n) - 1
    DrawSprite s, px, py
END SUB

SUB DrawHero
    ' Every other step shows the second picture of the walk.
    s = st(SDIR)
    IF st(SSTEPS) MOD 2 = 1 THEN s = HEROSTEP + s
    DrawSprite s, (st(SX) - gViewX * 20) * 16, (st(SY) - gViewY * 11) * 16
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

FUNCTION Columns$ (l$, r$, w)
    ' l$ and r$ as one line of w characters, r$ against the right edge, so
    ' that figures line up in a column.
    gap = w - LEN(l$) - LEN(r$)
    IF gap < 1 THEN gap = 1
    Columns$ = l$ + SPACE$(gap) + r$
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
    ' The key that closed the text must not run on into what comes next: its
    ' repeats are dropped until it is let go.
    QB.KEYSTOP
END SUB

SUB SayPage (who$, t$)
    ' One page of a conversation in the framed box above the status line,
    ' four lines at a time; Enter goes on. The status line shows what the
    ' message tells.
    QB.KEYSTOP
    DrawStatus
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

FUNCTION Choose (id$, n, x, y, w)
    ' A framed list of mi$(0) to mi$(n - 1) at menu level gMenuLevel; arrows
    ' move, Enter picks, Delete gives -1. The cursor starts where menu id$ was
    ' left. With help lines in miInfo$(), the help of the line under the cursor
    ' shows below.
    QB.KEYSTOP
    l = gMenuLevel
    lvX(l) = x: lvY(l) = y: lvW(l) = w: lvN(l) = n
    FOR i = 0 TO n - 1
        lvItem$(l, i) = mi$(i)
    NEXT
    FOR i = 0 TO l
        DrawMenuBox i
    NEXT
    sel = Remembered(id$, n)
    picked = -2
    DO
        gWait$ = "menu:" + mi$(0)
        gSel = sel
        DrawText x + 8, y + 7 + sel * PITCH, CHR$(127)
        IF LEN(miInfo$(0)) > 0 THEN DrawInfo miInfo$(sel)
        k = ReadKey
        DrawText x + 8, y + 7 + sel * PITCH, " "
        SELECT CASE k
        CASE KUP
            IF sel > 0 THEN
                sel = sel - 1
                PlaySfx "move"
            END IF
        CASE KDOWN
            IF sel < n - 1 THEN
                sel = sel + 1
                PlaySfx "move"
            END IF
        CASE KENTER
            PlaySfx "choose"
            picked = sel
        CASE KDEL
            picked = -1
        END SELECT
    LOOP UNTIL picked > -2
    Remember id$, sel
    lvSel(l) = sel
    FOR i = 0 TO n - 1
        miInfo$(i) = ""
    NEXT
    Choose = picked
END FUNCTION

SUB DrawMenuBox (l)
    ' Menu level l as it was last shown; the levels beneath the waiting one keep
    ' their cursor on the line picked there.
    x = lvX(l)
    y = lvY(l)
    DrawFrame x, y, x + lvW(l), y + lvN(l) * PITCH + 12
    FOR i = 0 TO lvN(l) - 1
        DrawText x + 16, y + 7 + i * PITCH, lvItem$(l, i)
    NEXT
    IF l < gMenuLevel THEN DrawText x + 8, y + 7 + lvSel(l) * PITCH, CHR$(127)
END SUB

SUB DrawInfo (t$)
    DrawFrame 4, 130, 315, 175
    Wrap t$, 49
    FOR i = 0 TO 2
        IF i < gLines THEN DrawText 12, 138 + i * PITCH, wl$(i)
    NEXT
END SUB

FUNCTION Remembered (id$, n)
    ' The line menu id$ was left on, if it still has that many lines; a menu
    ' without a name always starts on its first line.
    Remembered = 0
    IF LEN(id$) = 0 THEN EXIT FUNCTION
    FOR i = 0 TO gMems - 1
        IF memId$(i) = id$ AND memSel(i) < n THEN Remembered = memSel(i)
    NEXT
END FUNCTION

SUB Remember (id$, sel)
    IF LEN(id$) = 0 THEN EXIT SUB
    FOR i = 0 TO gMems - 1
        IF memId$(i) = id$ THEN
            memSel(i) = sel
            EXIT SUB
        END IF
    NEXT
    IF gMems < 16 THEN
        memId$(gMems) = id$
        memSel(gMems) = sel
        gMems = gMems + 1
    END IF
END SUB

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
        BarrowDoor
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
    IF st(SSTEPS) < COUNTCAP THEN st(SSTEPS) = st(SSTEPS) + 1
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
            ' A few steps of peace after a fight before the next can come.
            gQuiet = 6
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

SUB BarrowDoor
    ' The sealed door opens for the Warden's Sigil and for nothing else.
    IF st(SQUEST) >= 2 THEN
        st(SDOOR) = 1
        mapT(gLockX, gLockY) = tileLut(ASC("."))
        DoorOpened
        Converse "door_open"
    ELSE
        Converse "door_sealed"
    END IF
END SUB

SUB Interact
    ' Enter speaks for whatever the warden faces: a person (also across a
    ' counter), the barrow door, a chest, a thing worth a look; facing
    ' nothing, it opens the warden's own menu.
    d = st(SDIR)
    fx = st(SX) + dirX(d)
    fy = st(SY) + dirY(d)
    IF fx < 0 OR fy < 0 OR fx >= gAreaW OR fy >= gAreaH THEN
        PlayerMenu
        EXIT SUB
    END IF
    n = NpcAt(fx, fy)
    IF n < 0 AND TileKey$(fx, fy) = "=" THEN n = NpcAt(fx + dirX(d), fy + dirY(d))
    IF n >= 0 THEN
        Talk n
    ELSEIF gHasLock AND fx = gLockX AND fy = gLockY AND st(SDOOR) = 0 THEN
        BarrowDoor
    ELSEIF ChestAt(fx, fy) >= 0 THEN
        OpenChest chN(ChestAt(fx, fy))
    ELSEIF ExitAt(fx, fy) >= 0 OR Described(fx, fy) = 0 THEN
        PlayerMenu
    END IF
END SUB

FUNCTION Described (fx, fy)
    ' 1 when the thing at fx, fy has something to say (talk.txt's "look_"
    ' and its map character), which is then said.
    Described = 0
    IF tileFlag(mapT(fx, fy)) <> 1 THEN EXIT FUNCTION
    IF FindConv("look_" + TileKey$(fx, fy)) < 0 THEN EXIT FUNCTION
    Converse "look_" + TileKey$(fx, fy)
    Described = 1
END FUNCTION

SUB Talk (n)
    ' Whoever is spoken to turns to face the warden.
    npcDir(n) = st(SDIR) XOR 1
    DrawCell npcX(n), npcY(n)
    SELECT CASE npcId$(n)
    CASE "maud"
        IF st(SQUEST) = 0 THEN
            Converse "maud1"
            st(SQUEST) = 1
            PlacePeople st(SAREA)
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
        SELECT CASE st(SSHEEP)
        CASE 0
            Converse "aldo1"
            st(SSHEEP) = 1
        CASE 1
            Converse "aldo2"
        CASE 2
            Converse "aldo_thanks"
            st(SSHEEP) = 3
            st(SCHARMS) = st(SCHARMS) + 2
            IF st(SCHARMS) > 9 THEN st(SCHARMS) = 9
            st(SGOLD) = st(SGOLD) + 50
            IF st(SGOLD) > 9999 THEN st(SGOLD) = 9999
            Notice "Aldo gives you 2 Rowan Charms and 50 gold."
        CASE ELSE
            Converse "aldo3"
        END SELECT
    CASE "wat"
        IF st(SSHEEP) < 2 THEN
            Converse "wat_found"
            st(SSHEEP) = 2
            npcX(n) = -1
            Notice "Wat drives the four ewes off toward the village."
        ELSE
            Converse "wat_home"
        END IF
    CASE "garth"
        Converse "garth"
        GearShop
    CASE "bess"
        Converse "bess"
        ItemShop
    CASE "tam"
        Inn
    CASE "ysolde"
        IF st(SHP) * 3 >= st(SMAXHP) * 2 THEN
            Converse "ysolde_whole"
        ELSE
            ' She mends the worst of it; a whole night's rest is the inn's.
            IF st(SHP) * 3 < st(SMAXHP) * 2 THEN HealHero st(SMAXHP) * 2 \ 3 - st(SHP)
            Healed
            Converse "ysolde_heal"
        END IF
        Converse "ysolde"
    CASE "wren"
        IF st(SQUEST) >= 2 THEN
            Converse "wren_after"
        ELSEIF st(SLEVEL) < 3 THEN
            Converse "wren_weak"
            gWrenRefused = 1
        ELSE
            ' She speaks of a change only if she has seen the warden before.
            IF gWrenRefused THEN Converse "wren_give" ELSE Converse "wren_first"
            st(SQUEST) = 2
            Notice "You receive the Warden's Sigil."
        END IF
    CASE "cedric"
        hurt = 0
        IF st(SHP) < st(SMAXHP) OR st(SMP) < st(SMAXMP) THEN hurt = 1
        IF hurt THEN
            HealHero 999
            st(SMP) = st(SMAXMP)
            Healed
        END IF
        IF st(SCEDRIC) = 0 THEN
            Converse "cedric1"
            st(SCEDRIC) = 1
        ELSEIF hurt THEN
            Converse "cedric2"
        ELSE
            Converse "cedric_whole"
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
    ChestOpened
    ' The lid stays up.
    FOR i = 0 TO gChests - 1
        IF chN(i) = n THEN
            mapT(chX(i), chY(i)) = tileLut(ASC("c"))
            DrawCell chX(i), chY(i)
        END IF
    NEXT
    SELECT CASE n
    CASE 1
        st(SGOLD) = st(SGOLD) + 60
        IF st(SGOLD) > 9999 THEN st(SGOLD) = 9999
        Notice "In the chest, wrapped in oilcloth, you find 60 gold."
    CASE 2
        st(STONICS) = st(STONICS) + 2
        IF st(STONICS) > 9 THEN st(STONICS) = 9
        st(SGOLD) = st(SGOLD) + 40
        IF st(SGOLD) > 9999 THEN st(SGOLD) = 9999
        Notice "In the chest you find 2 Tonics and 40 gold."
    CASE 3
        IF st(SWEAPON) < 3 THEN st(SWEAPON) = 3
        Notice "In the chest lies a sword that glows with faint runes: the Rune Blade. You take it up."
    END SELECT
END SUB

' ---------------------------------------------------------------- shops

SUB GearShop
    ' Garth's blades and coats, each with what it does against what the warden
    ' has; the Warden's Mail is forged for a warden who bears the Sigil.
    DIM goods(6)
    DO
        DrawMap
        n = 0
        FOR w = 1 TO 2
            mi$(n) = weaponName$(w) + "  " + Num$(weaponPrice(w)) + "g"
            miInfo$(n) = weaponName$(w) + ": attack +" + Num$(weaponPow(w)) + ". " + Compare$(weaponPow(w), weaponPow(st(SWEAPON)), weaponName$(st(SWEAPON)))
            goods(n) = w
            n = n + 1
        NEXT
        last = 2
        IF st(SQUEST) >= 2 THEN last = 3
        FOR a = 1 TO last
            mi$(n) = armourName$(a) + "  " + Num$(armourPrice(a)) + "g"
            miInfo$(n) = armourName$(a) + ": defence +" + Num$(armourPow(a)) + ". " + Compare$(armourPow(a), armourPow(st(SARMOUR)), armourName$(st(SARMOUR)))
            goods(n) = 10 + a
            n = n + 1
        NEXT
        mi$(n) = "Leave"
        miInfo$(n) = "Back to the village."
        c = Choose("garth", n + 1, 150, 20, 160)
        IF c < 0 OR c = n THEN EXIT DO
        IF goods(c) < 10 THEN BuyGear 0, goods(c) ELSE BuyGear 1, goods(c) - 10
    LOOP
    DrawMap
END SUB

FUNCTION Compare$ (pow, have, name$)
    ' How gear of power pow compares with what the warden has.
    IF pow > have THEN
        Compare$ = "Yours, the " + name$ + ", gives +" + Num$(have) + ": this is " + Num$(pow - have) + " better."
    ELSE
        Compare$ = "Yours, the " + name$ + ", gives +" + Num$(have) + " already."
    END IF
END FUNCTION

SUB BuyGear (kind, g)
    ' kind 0: blade g; kind 1: coat g.
    IF kind = 0 THEN
        owned = st(SWEAPON): price = weaponPrice(g): what$ = weaponName$(g)
    ELSE
        owned = st(SARMOUR): price = armourPrice(g): what$ = armourName$(g)
    END IF
    IF owned >= g AND kind = 0 THEN
        SayPage "Garth", "You already carry a blade as good as that."
    ELSEIF owned >= g THEN
        SayPage "Garth", "What you're wearing already turns a blade as well as that."
    ELSEIF st(SGOLD) < price THEN
        SayPage "Garth", "That's more gold than you've got, warden."
    ELSE
        st(SGOLD) = st(SGOLD) - price
        IF kind = 0 THEN
            st(SWEAPON) = g
            SayPage "Garth", "The " + what$ + " is yours. Keep the edge oiled."
        ELSE
            st(SARMOUR) = g
            SayPage "Garth", "The " + what$ + " fits you well enough."
        END IF
    END IF
END SUB

SUB ItemShop
    DO
        DrawMap
        FOR i = 0 TO 2
            mi$(i) = Columns$(itemName$(i), Num$(itemPrice(i)) + "g", 18)
            miInfo$(i) = itemInfo$(i) + " You carry " + Num$(st(SHERBS + i)) + "."
        NEXT
        mi$(3) = "Sell"
        miInfo$(3) = "Bess buys back herbs, tonics and charms for half what she asks."
        mi$(4) = "Leave"
        miInfo$(4) = "Back to the village."
        c = Choose("bess", 5, 150, 20, 160)
        IF c < 0 OR c = 4 THEN EXIT DO
        IF c = 3 THEN
            gMenuLevel = 1
            SellItems
            gMenuLevel = 0
        ELSEIF st(SHERBS + c) >= 9 THEN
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

SUB SellItems
    DO
        DrawMap
        FOR i = 0 TO 2
            mi$(i) = Columns$(itemName$(i) + " x" + Num$(st(SHERBS + i)), Num$(itemPrice(i) \ 2) + "g", 18)
        NEXT
        ' Below Bess's own menu, which stays whole above it.
        c = Choose("sell", 3, 150, 86, 160)
        IF c < 0 THEN EXIT DO
        IF st(SHERBS + c) = 0 THEN
            SayPage "Bess", "You've none of those to sell, dear."
        ELSE
            st(SHERBS + c) = st(SHERBS + c) - 1
            st(SGOLD) = st(SGOLD) + itemPrice(c) \ 2
            IF st(SGOLD) > 9999 THEN st(SGOLD) = 9999
            SayPage "Bess", "I'll give you " + Num$(itemPrice(c) \ 2) + " gold for the " + itemName$(c) + "."
        END IF
    LOOP
END SUB

SUB Inn
    Converse "tam"
    mi$(0) = "Rest (10g)"
    mi$(1) = "Leave"
    c = Choose("inn", 2, 190, 40, 110)
    IF c = 0 THEN
        IF st(SHP) = st(SMAXHP) AND st(SMP) = st(SMAXMP) THEN
            Converse "tam_rested"
        ELSEIF st(SGOLD) >= 10 THEN
            st(SGOLD) = st(SGOLD) - 10
            HealHero 999
            st(SMP) = st(SMAXMP)
            Healed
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
        mi$(2) = "Quest"
        mi$(3) = "Save"
        mi$(4) = "Controls"
        mi$(5) = "Close"
        c = Choose("warden", 6, 8, 8, 80)
        gMenuLevel = 1
        ' The line picked stays marked beside the page or menu it opens.
        DrawMenuBox 0
        SELECT CASE c
        CASE 0: ShowStatus
        CASE 1: ItemMenu
        CASE 2: QuestLog
        CASE 3: SaveMenu
        CASE 4: ShowControls
        END SELECT
        gMenuLevel = 0
        DrawMap
    LOOP UNTIL c = 5 OR c = -1
END SUB

SUB ShowStatus
    DrawFrame 96, 8, 311, 140
    DrawText 106, 16, "The Warden of Brindlemoor"
    DrawText 106, 30, "Level " + Num$(st(SLEVEL)) + "   Exp " + Num$(st(SEXP)) + " (next " + Num$(NextLevelExp) + ")"
    DrawText 106, 40, "HP " + Num$(st(SHP)) + "/" + Num$(st(SMAXHP)) + "   MP " + Num$(st(SMP)) + "/" + Num$(st(SMAXMP))
    DrawText 106, 50, "Strength " + Num$(st(SSTR)) + "   Defence " + Num$(st(SDEF))
    DrawText 106, 64, "Weapon  " + weaponName$(st(SWEAPON)) + " +" + Num$(weaponPow(st(SWEAPON)))
    DrawText 106, 74, "Armour  " + armourName$(st(SARMOUR)) + " +" + Num$(armourPow(st(SARMOUR)))
    DrawText 106, 84, "Gold    " + Num$(st(SGOLD))
    IF st(SQUEST) >= 2 THEN DrawText 106, 98, "Carrying the Warden's Sigil"
    DrawText 106, 112, "Foes defeated " + Num$(st(SWINS)) + "   Falls " + Num$(st(SFALLS))
    DrawText 106, 122, "Steps walked  " + Num$(st(SSTEPS))
    WaitEnter
END SUB

SUB ItemMenu
    DO
        FOR i = 0 TO 2
            mi$(i) = itemName$(i) + " x" + Num$(st(SHERBS + i))
            miInfo$(i) = itemInfo$(i)
        NEXT
        c = Choose("items", 3, 96, 8, 130)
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
            Healed
            lvItem$(1, c) = itemName$(c) + " x" + Num$(st(SHERBS + c))
            DrawMenuBox 1
            SayPage "Items", "You feel better. HP " + Num$(st(SHP)) + "/" + Num$(st(SMAXHP)) + "."
        END IF
        DrawMap
    LOOP
END SUB

SUB DrawPage (title$, t$)
    ' A page of the warden's menu: a title and text whose paragraphs are
    ' separated by "|", shown until Enter.
    DrawFrame 96, 8, 311, 172
    DrawText 106, 16, title$
    LINE (106, 25)-(106 + LEN(title$) * 6, 25), CGOLD
    y = 30
    rest$ = t$
    DO WHILE LEN(rest$) > 0
        cut = 0
        FOR i = 1 TO LEN(rest$)
            IF cut = 0 AND MID$(rest$, i, 1) = "|" THEN cut = i
        NEXT
        IF cut = 0 THEN
            para$ = rest$
            rest$ = ""
        ELSE
            para$ = MID$(rest$, 1, cut - 1)
            rest$ = MID$(rest$, cut + 1, LEN(rest$) - cut)
        END IF
        Wrap para$, 33
        FOR i = 0 TO gLines - 1
            IF y <= 156 THEN DrawText 106, y, wl$(i)
            y = y + PITCH
        NEXT
        y = y + 4
    LOOP
    WaitEnter
END SUB

SUB QuestLog
    IF st(SQUEST) = 0 THEN
        t$ = "Elder Maud has sent for you. Her cottage is the one with the thatch, by the west road."
    ELSEIF st(SQUEST) = 1 THEN
        t$ = "Talk to Old Wren, north-east of the standing stones on the moor, and ask her for the Warden's Sigil."
        IF st(SLEVEL) < 3 THEN t$ = t$ + " She will not deal with a warden below level 3."
    ELSEIF st(SDOOR) = 0 THEN
        t$ = "Open the sealed barrow door at the east end of the moor with the Warden's Sigil."
    ELSE
        t$ = "Go down through the barrow and face the Barrow King in his hall. When he draws breath, guard."
    END IF
    SELECT CASE st(SSHEEP)
    CASE 1
        t$ = t$ + "|Aldo's ewes are lost on the moor, and the Tanner boy went after them. Find Wat and send him home."
    CASE 2
        t$ = t$ + "|Wat and the ewes are home. Aldo the shepherd wants a word with you."
    CASE 3
        t$ = t$ + "|Wat and the ewes are home, and Aldo is grateful."
    END SELECT
    DrawPage "Quest", t$
END SUB

SUB ShowControls
    DrawPage "Controls", "Arrows: walk (hold one to keep walking); move in menus.|Enter: talk, look, go on, choose. Facing nothing, it opens this menu.|Delete: back out of a menu.|Escape: the title menu; Resume comes back here.|M: music and sounds off or on. F9: the log window. F11: full screen. F12: a screenshot, also on the clipboard."
END SUB

SUB SaveMenu
    FOR i = 0 TO 3
        mi$(i) = SlotLine$(i)
    NEXT
    c = Choose("save", 4, 96, 8, 180)
    IF c < 0 THEN EXIT SUB
    IF ReadSlot(c) <> SLOTEMPTY THEN
        ' A slot that holds a game is written over only when the warden says so.
        gMenuLevel = 2
        mi$(0) = "Keep it"
        mi$(1) = "Save over it"
        miInfo$(0) = "Slot " + Num$(c + 1) + " already holds a game. Save over it?"
        miInfo$(1) = miInfo$(0)
        c2 = Choose("", 2, 180, 60, 110)
        gMenuLevel = 1
        IF c2 <> 1 THEN EXIT SUB
    END IF
    ok = SaveGame(c)
    ' The list shows what the slot holds now before the message tells of it.
    FOR i = 0 TO 3
        lvItem$(1, i) = SlotLine$(i)
        miInfo$(i) = ""
    NEXT
    DrawMenuBox 1
    IF ok THEN
        gLastSlot = c
        SayPage "Brindlemoor", "Your journey is saved in slot " + Num$(c + 1) + "."
    ELSE
        SayPage "Brindlemoor", "Slot " + Num$(c + 1) + " could not be written: the disk may be full, or the slot locked. Whatever the slot held before is still there. Your journey goes on; try another slot."
    END IF
END SUB

FUNCTION SlotLine$ (slot)
    ' What a slot holds, read from its save, short enough for the save list;
    ' miInfo$(slot) gets the whole of it for the line below the list. Slots
    ' are counted from 1, as players count; their files from 0.
    n$ = "Slot " + Num$(slot + 1)
    SELECT CASE ReadSlot(slot)
    CASE SLOTEMPTY
        SlotLine$ = n$ + ": empty"
        miInfo$(slot) = n$ + " is empty."
    CASE SLOTGOOD
        SlotLine$ = n$ + ": " + areaShort$(sv(SAREA)) + ", Lv " + Num$(sv(SLEVEL))
        miInfo$(slot) = n$ + ": " + areaShort$(sv(SAREA)) + ", level " + Num$(sv(SLEVEL)) + ", " + Num$(sv(SSTEPS)) + " steps walked, " + Num$(sv(SWINS)) + " fights won."
    CASE ELSE
        SlotLine$ = n$ + ": damaged"
        miInfo$(slot) = n$ + " holds no save the game can read: saving there replaces it."
    END SELECT
END FUNCTION

' ---------------------------------------------------------------- saving

FUNCTION Checksum& (t$)
    sum& = 7
    FOR i = 1 TO LEN(t$)
        sum& = (sum& * 31 + ASC(MID$(t$, i, 1))) MOD 65521
    NEXT
    Checksum& = sum&
END FUNCTION

FUNCTION SaveGame (slot)
    ' "BRMS", the version, each state word low byte first, the check value.
    ' 1 when the slot then holds exactly that: what the slot reads back is the
    ' only word of a save that could not be written (a full disk, a locked
    ' file), which leaves the slot as it was.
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
    SaveGame = 0
    IF SlotBytes$(slot) = s$ THEN SaveGame = 1
END FUNCTION

FUNCTION SlotBytes$ (slot)
    ' What a slot's file holds, up to one byte more than a save: enough to tell
    ' a save from a longer file. A file that cannot be read reads as a line
    ' that says why, which is no save.
    f = FREEFILE
    OPEN "save" + Num$(slot) + ".sav" FOR BINARY AS #f
    size& = LOF(f)
    IF size& > SAVESIZE + 1 THEN size& = SAVESIZE + 1
    t$ = ""
    IF size& > 0 THEN
        t$ = SPACE$(size&)
        GET #f, , t$
    END IF
    CLOSE #f
    SlotBytes$ = t$
END FUNCTION

FUNCTION ReadSlot (slot)
    ' SLOTGOOD when the slot holds a whole, undamaged save of this version that
    ' describes a warden play can reach, which is then in sv(); SLOTEMPTY when
    ' the slot holds nothing; else SLOTBAD.
    ReadSlot = SLOTBAD
    s$ = SlotBytes$(slot)
    IF LEN(s$) <> SAVESIZE THEN
        IF LEN(s$) = 0 THEN ReadSlot = SLOTEMPTY
        EXIT FUNCTION
    END IF
    IF MID$(s$, 1, 4) <> "BRMS" THEN EXIT FUNCTION
    IF ASC(MID$(s$, 5, 1)) <> SAVEVERSION THEN EXIT FUNCTION
    lo = ASC(MID$(s$, SAVESIZE - 1, 1))
    hi = ASC(MID$(s$, SAVESIZE, 1))
    IF Checksum&(MID$(s$, 1, SAVESIZE - 2)) <> lo + hi * 256& THEN EXIT FUNCTION
    FOR i = 0 TO NSTATE - 1
        lo = ASC(MID$(s$, 6 + i * 2, 1))
        hi = ASC(MID$(s$, 7 + i * 2, 1))
        sv(i) = lo + (hi AND 127) * 256
        IF hi >= 128 THEN sv(i) = sv(i) - 32767 - 1
    NEXT
    IF ValidSave THEN ReadSlot = SLOTGOOD
END FUNCTION

FUNCTION ValidSave
    ' 1 when sv() describes a warden that play can reach: a save that passes
    ' its check value all the same is refused otherwise. Every figure stays in
    ' the range play keeps it in, so no formula can overflow after loading.
    ValidSave = 0
    l = sv(SLEVEL)
    IF l < 1 OR l > MAXLEVEL THEN EXIT FUNCTION
    ' The figures follow from the level alone.
    IF sv(SMAXHP) <> HPBASE + (l - 1) * HPGAIN OR sv(SMAXMP) <> MPBASE + (l - 1) * MPGAIN THEN EXIT FUNCTION
    IF sv(SSTR) <> STRBASE + (l - 1) * STRGAIN OR sv(SDEF) <> DEFBASE + (l - 1) * DEFGAIN THEN EXIT FUNCTION
    IF sv(SEXP) < LevelExp(l - 1) OR sv(SEXP) > COUNTCAP THEN EXIT FUNCTION
    IF l < MAXLEVEL AND sv(SEXP) >= LevelExp(l) THEN EXIT FUNCTION
    IF sv(SHP) < 1 OR sv(SHP) > sv(SMAXHP) OR sv(SMP) < 0 OR sv(SMP) > sv(SMAXMP) THEN EXIT FUNCTION
    IF sv(SGOLD) < 0 OR sv(SGOLD) > 9999 THEN EXIT FUNCTION
    IF sv(SWEAPON) < 0 OR sv(SWEAPON) > 3 OR sv(SARMOUR) < 0 OR sv(SARMOUR) > 3 THEN EXIT FUNCTION
    FOR i = SHERBS TO SCHARMS
        IF sv(i) < 0 OR sv(i) > 9 THEN EXIT FUNCTION
    NEXT
    FOR i = SDOOR TO SCEDRIC
        IF sv(i) < 0 OR sv(i) > 1 THEN EXIT FUNCTION
    NEXT
    FOR i = SWINS TO SSTEPS
        IF sv(i) < 0 OR sv(i) > COUNTCAP THEN EXIT FUNCTION
    NEXT
    FOR i = SSHEEP + 1 TO NSTATE - 1
        IF sv(i) <> 0 THEN EXIT FUNCTION
    NEXT
    ' The story in an order it can happen: nothing is saved once the king has
    ' fallen, the door opens only for the Sigil, the Rune Blade lies in the
    ' king's hall, and the moor and the barrow are reached through their gates.
    IF sv(SQUEST) < 0 OR sv(SQUEST) > 2 OR sv(SKING) <> 0 OR sv(SSHEEP) < 0 OR sv(SSHEEP) > 3 THEN EXIT FUNCTION
    IF sv(SDOOR) = 1 AND sv(SQUEST) < 2 THEN EXIT FUNCTION
    IF sv(SWEAPON) = 3 AND sv(SCHEST + 2) = 0 THEN EXIT FUNCTION
    IF sv(SARMOUR) = 3 AND sv(SQUEST) < 2 THEN EXIT FUNCTION
    IF sv(SAREA) < 0 OR sv(SAREA) > 4 OR sv(SDIR) < 0 OR sv(SDIR) > 3 THEN EXIT FUNCTION
    IF sv(SAREA) = 2 AND sv(SQUEST) = 0 THEN EXIT FUNCTION
    IF sv(SAREA) >= 3 AND sv(SDOOR) = 0 THEN EXIT FUNCTION
    IF sv(SX) < 0 OR sv(SX) > 59 OR sv(SY) < 0 OR sv(SY) > 21 THEN EXIT FUNCTION
    ValidSave = 1
END FUNCTION

FUNCTION LoadSlot (slot)
    ' 1 when the slot holds a good save whose warden stands where one can
    ' stand (inside the area, on open ground, where no person or way out is):
    ' st() and its area are then restored. 0 otherwise; the caller begins a
    ' new game, which sets st() and the area afresh.
    LoadSlot = 0
    IF ReadSlot(slot) <> SLOTGOOD THEN EXIT FUNCTION
    FOR i = 0 TO NSTATE - 1
        st(i) = sv(i)
    NEXT
    LoadArea st(SAREA)
    x = st(SX)
    y = st(SY)
    IF x >= gAreaW OR y >= gAreaH THEN EXIT FUNCTION
    IF tileFlag(mapT(x, y)) = 1 OR NpcAt(x, y) >= 0 OR ExitAt(x, y) >= 0 THEN EXIT FUNCTION
    LoadSlot = 1
END FUNCTION

' ---------------------------------------------------------------- battle

SUB DrawBattle (f)
    ' The scene of a fight: sky, ground, the foe (gone once beaten), its name
    ' and health bar, and the status line.
    LINE (0, 0)-(319, 175), BattleSky, BF
    LINE (0, 78)-(319, 175), BattleGround, BF
    LINE (0, 78)-(319, 78), CBLACK
    IF gFoeHp > 0 THEN DrawFoe f, 144
    DrawFrame 70, 4, 249, 36
    DrawText 160 - LEN(foeName$(f)) * 3, 11, foeName$(f)
    DrawFoeBar
    DrawStatus
END SUB

FUNCTION BattleGround
    IF st(SAREA) >= 3 THEN BattleGround = CSHADOW ELSE BattleGround = CMOSS
END FUNCTION

FUNCTION BattleSky
    ' The moor's evening sky out of doors; in the barrow, its dark stone.
    IF st(SAREA) >= 3 THEN BattleSky = CDARKGREY ELSE BattleSky = CDEEPBLUE
END FUNCTION

SUB DrawFoePatch
    ' The foe's patch of sky and ground, empty: the foe is drawn on it again.
    LINE (136, 38)-(183, 81), BattleSky, BF
    LINE (136, 78)-(183, 81), BattleGround, BF
    LINE (136, 78)-(183, 78), CBLACK
END SUB

SUB DrawFoe (f, px)
    PUT (px, 50), foeImg(f * FOESTRIDE), AND
    PUT (px, 50), foeImg(f * FOESTRIDE + FOEPICTURE), OR
END SUB

SUB FoeHit (f, dmg, t$)
    ' The foe reels (drawn a little aside) with the damage above it while the
    ' message shows.
    gFoeHp = gFoeHp - dmg
    IF gFoeHp < 0 THEN gFoeHp = 0
    DrawFoePatch
    DrawFoe f, 148
    DrawText 160 - LEN(Num$(dmg)) * 3, 40, Num$(dmg)
    BattleMsg t$
END SUB

SUB WardenHit (dmg, t$)
    ' A red flash around the scene while the message shows.
    PlaySfx "hit"
    st(SHP) = st(SHP) - dmg
    IF st(SHP) < 0 THEN st(SHP) = 0
    LINE (0, 0)-(319, 175), CRED, B
    LINE (1, 1)-(318, 174), CRED, B
    BattleMsg t$
END SUB

FUNCTION TheFoe$ (f)
    ' The foe's name after "the" as a sentence starts: the king's name has it.
    IF MID$(foeName$(f), 1, 4) = "The " THEN TheFoe$ = foeName$(f) ELSE TheFoe$ = "The " + foeName$(f)
END FUNCTION

SUB DrawFoeBar
    IF gFoeHp < 0 THEN gFoeHp = 0
    LINE (80, 23)-(239, 27), CBLACK, BF
    w = (158& * gFoeHp) \ gFoeMax
    IF w > 0 THEN LINE (81, 24)-(80 + w, 26), CRED, BF
END SUB

SUB BattleMsg (t$)
    ' The status line and the foe's bar show what the message tells.
    QB.KEYSTOP
    DrawStatus
    DrawFoeBar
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
    BattleBegins f
    DrawBattle f
    IF f = KINGFOE THEN
        BattleMsg "The Barrow King rises from his throne, and the cold comes with him."
    ELSE
        BattleMsg "A " + foeName$(f) + " comes at you " + Cover$ + "!"
    END IF
    outcome = -1
    DO
        ' A fresh scene for every choice: no finished message stays under the menu.
        DrawBattle f
        gGuard = 0
        acted = 1
        mi$(0) = "Attack"
        mi$(1) = "Kindle"
        mi$(2) = "Guard"
        mi$(3) = "Item"
        mi$(4) = "Flee"
        c = Choose("battle", 5, 4, 112, 84)
        SELECT CASE c
        CASE 0
            dmg = st(SSTR) + weaponPow(st(SWEAPON)) + Roll(4) - foeDef(f)
            IF dmg < 1 THEN dmg = 1
            PlaySfx "hit"
            IF Roll(12) = 0 THEN
                dmg = dmg * 2
                FoeHit f, dmg, "A fine blow! " + TheFoe$(f) + " takes " + Num$(dmg) + " damage."
            ELSE
                FoeHit f, dmg, "You strike. " + TheFoe$(f) + " takes " + Num$(dmg) + " damage."
            END IF
        CASE 1
            IF st(SMP) < KINDLECOST THEN
                BattleMsg "You have not the strength left to kindle a flame."
                acted = 0
            ELSE
                st(SMP) = st(SMP) - KINDLECOST
                dmg = 8 + st(SLEVEL) * 3 + Roll(4)
                PlaySfx "kindle"
                IF foeUndead(f) THEN
                    dmg = dmg * 3 \ 2
                    FoeHit f, dmg, "Fire leaps from your hand! The dead thing shrieks and takes " + Num$(dmg) + " damage."
                ELSE
                    FoeHit f, dmg, "Fire leaps from your hand! " + TheFoe$(f) + " takes " + Num$(dmg) + " damage."
                END IF
            END IF
        CASE 2
            gGuard = 1
            st(SMP) = st(SMP) + 1
            IF st(SMP) > st(SMAXMP) THEN st(SMP) = st(SMAXMP)
            BattleMsg "You raise your guard and steady your breath."
        CASE 3
            gMenuLevel = gMenuLevel + 1
            acted = BattleItem(f)
            gMenuLevel = gMenuLevel - 1
        CASE 4
            IF f = KINGFOE THEN
                BattleMsg "There is no way out but through him."
            ELSEIF Roll(10) < 6 THEN
                BattleMsg "You slip away " + Cover$ + "."
                outcome = 2
            ELSE
                BattleMsg TheFoe$(f) + " cuts you off!"
            END IF
        CASE ELSE
            acted = 0
        END SELECT
        IF outcome < 0 AND gFoeHp = 0 THEN
            outcome = 1
            DrawBattle f
            PlayMusic "victory"
            IF st(SWINS) < COUNTCAP THEN st(SWINS) = st(SWINS) + 1
            IF f = KINGFOE THEN
                BattleMsg "The Barrow King crumbles into dust and bone."
            ELSE
                st(SGOLD) = st(SGOLD) + foeGold(f)
                IF st(SGOLD) > 9999 THEN st(SGOLD) = 9999
                BattleMsg TheFoe$(f) + " is beaten. You gain " + Num$(foeExp(f)) + " experience and " + Num$(foeGold(f)) + " gold."
                GainExp foeExp(f)
            END IF
        END IF
        IF outcome < 0 AND acted = 1 THEN
            IF FoeTurn(f) = 0 THEN outcome = 0
        END IF
    LOOP UNTIL outcome >= 0
    BattleEnds f, outcome
    Battle = outcome
END FUNCTION

FUNCTION Cover$
    ' Where a foe comes from and a fleeing warden goes: what the warden stands in.
    SELECT CASE TileKey$(st(SX), st(SY))
    CASE "b"
        Cover$ = "out of the bog"
    CASE "h"
        Cover$ = "out of the heather"
    CASE ELSE
        Cover$ = "out of the dark"
    END SELECT
END FUNCTION

FUNCTION BattleItem (f)
    ' 1 when an item was used (the foe then takes its turn), 0 when not.
    BattleItem = 0
    FOR i = 0 TO 2
        mi$(i) = itemName$(i) + " x" + Num$(st(SHERBS + i))
    NEXT
    c = Choose("battleitem", 3, 4, 60, 110)
    DrawBattle f
    IF c < 0 THEN EXIT FUNCTION
    IF st(SHERBS + c) = 0 THEN
        BattleMsg "You have none left."
        EXIT FUNCTION
    END IF
    ' As on the road: a healing item is kept when there is nothing to mend,
    ' and the turn is not spent.
    IF c < 2 AND st(SHP) = st(SMAXHP) THEN
        BattleMsg "You are not hurt."
        EXIT FUNCTION
    END IF
    st(SHERBS + c) = st(SHERBS + c) - 1
    SELECT CASE c
    CASE 0
        HealHero 25
        Healed
        BattleMsg "You chew the bitter herb. HP " + Num$(st(SHP)) + "."
    CASE 1
        HealHero 70
        Healed
        BattleMsg "You drink the tonic. HP " + Num$(st(SHP)) + "."
    CASE 2
        PlaySfx "kindle"
        FoeHit f, 40, "The Rowan Charm bursts into green fire: 40 damage!"
    END SELECT
    BattleItem = 1
END FUNCTION

FUNCTION FoeTurn (f)
    ' The foe's answer; 0 when the warden falls. The foe stands where it stood,
    ' and the warden's damage above it is gone.
    FoeTurn = 1
    DrawFoePatch
    DrawFoe f, 144
    gTurn = gTurn + 1
    armour = st(SDEF) + armourPow(st(SARMOUR))
    ' Below half his health the King fights in a fury: harder blows, and the
    ' chill every other turn.
    fury = 0
    IF f = KINGFOE AND gFoeHp * 2 < gFoeMax THEN fury = 1
    IF f = KINGFOE AND gChill = 1 THEN
        gChill = 0
        dmg = 60 + Roll(6) - armour \ 2
        IF gGuard THEN
            dmg = dmg \ 4
            WardenHit dmg, "The Grave Chill breaks against your guard. You take " + Num$(dmg) + " damage."
        ELSE
            WardenHit dmg, "The Grave Chill sinks into your bones! You take " + Num$(dmg) + " damage."
        END IF
    ELSEIF f = KINGFOE AND gTurn MOD (3 - fury) = 0 THEN
        gChill = 1
        BattleMsg "The Barrow King draws a long, rattling breath. Frost creeps over the stones..."
    ELSEIF Roll(10) = 0 THEN
        PlaySfx "miss"
        BattleMsg TheFoe$(f) + " lunges and misses."
    ELSE
        dmg = foeAtk(f) + Roll(3) - armour
        dmg = dmg + fury * 5
        IF dmg < 1 THEN dmg = 1
        IF gGuard THEN dmg = dmg \ 2
        WardenHit dmg, TheFoe$(f) + " hits you for " + Num$(dmg) + " damage."
    END IF
    IF st(SHP) = 0 THEN FoeTurn = 0
END FUNCTION

FUNCTION NextLevelExp
    NextLevelExp = LevelExp(st(SLEVEL))
END FUNCTION

FUNCTION LevelExp (level)
    ' The experience that takes a warden past level: 12, 40, 84, 144, 220,
    ' 312... (0 for level 0, where every warden starts).
    LevelExp = 8 * level * level + 4 * level
END FUNCTION

SUB GainExp (amount)
    st(SEXP) = st(SEXP) + amount
    IF st(SEXP) > COUNTCAP THEN st(SEXP) = COUNTCAP
    DO WHILE st(SEXP) >= NextLevelExp AND st(SLEVEL) < MAXLEVEL
        st(SLEVEL) = st(SLEVEL) + 1
        st(SMAXHP) = st(SMAXHP) + HPGAIN
        st(SMAXMP) = st(SMAXMP) + MPGAIN
        st(SSTR) = st(SSTR) + STRGAIN
        st(SDEF) = st(SDEF) + DEFGAIN
        HealHero HPGAIN
        st(SMP) = st(SMP) + MPGAIN
        LevelGained
        BattleMsg "You reach level " + Num$(st(SLEVEL)) + "! Health +" + Num$(HPGAIN) + ", magic +" + Num$(MPGAIN) + ", strength +" + Num$(STRGAIN) + ", defence +" + Num$(DEFGAIN) + "."
    LOOP
END SUB

' ---------------------------------------------------------------- endings

SUB Defeat
    falls = st(SFALLS)
    IF falls < COUNTCAP THEN falls = falls + 1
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
        c = Choose("defeat", n, 60, 60, 200)
    LOOP
    IF n = 2 AND c = 0 THEN
        IF LoadSlot(gLastSlot) THEN
            ' The save does not know of this fall; the warden does.
            IF st(SFALLS) < falls THEN st(SFALLS) = falls
            SetView
            DrawMap
            Notice "You take up your journey again from your last save."
            EXIT SUB
        END IF
    END IF
    NewGame
    Converse "intro"
END SUB

SUB Ending
    PlayMusic "victory"
    LINE (0, 0)-(319, 191), CBLACK, BF
    Converse "ending"
    LINE (0, 0)-(319, 191), CBLACK, BF
    DrawFrame 90, 70, 229, 110
    DrawText 133, 86, "THE  END"
    WaitEnter
    ShowFigures
    ' The journey's figures stay: Escape leads to the title menu.
    gWait$ = "end"
    DO
        k = ReadKey
    LOOP
END SUB

SUB ShowFigures
    ' The warden's journey in figures, and who made the game.
    LINE (0, 0)-(319, 191), CBLACK, BF
    DrawFrame 30, 6, 289, 186
    DrawHeading 16, "Your journey"
    DrawText 50, 34, "Level reached     " + Num$(st(SLEVEL))
    DrawText 50, 44, "Fights won        " + Num$(st(SWINS))
    DrawText 50, 54, "Steps walked      " + Num$(st(SSTEPS))
    DrawText 50, 64, "Falls             " + Num$(st(SFALLS))
    DrawText 50, 74, "Gold in the purse " + Num$(st(SGOLD))
    IF st(SSHEEP) >= 2 THEN
        DrawText 50, 84, "Wat and the ewes  home"
    ELSE
        DrawText 50, 84, "Wat and the ewes  still lost"
    END IF
    DrawHeading 104, "Credits"
    DrawText 50, 122, "Story, pixel art and program"
    DrawText 62, 132, "the makers of Brindlemoor"
    DrawText 50, 144, "Title fonts: Goudy Bookletter 1911"
    DrawText 62, 154, "and Carlito"
    DrawText 50, 168, "Thank you for playing."
END SUB

SUB DrawHeading (py, t$)
    ' A heading centred on the screen and underlined in gold.
    px = 160 - LEN(t$) * 3
    DrawText px, py, t$
    LINE (px, py + 9)-(px + LEN(t$) * 6, py + 9), CGOLD
END SUB

' ---------------------------------------------------------------- events
' Moments of the story that a tune or a sound marks. They change nothing in
' the game: what is drawn and which key comes next stay as they were. An area
' is entered by walking, a new game, a loaded save.

SUB AreaEntered (a)
    SELECT CASE a
    CASE 2
        PlayMusic "moor"
    CASE 3, 4
        PlayMusic "barrow"
    CASE ELSE
        PlayMusic "village"
    END SELECT
END SUB

SUB BattleBegins (f)
    IF f = KINGFOE THEN PlayMusic "king" ELSE PlayMusic "battle"
END SUB

SUB BattleEnds (f, outcome)
    ' A fall plays the lament under the defeat page, and the king's fanfare goes on
    ' into the ending; after any other fight the place's music comes back.
    IF outcome = 0 THEN
        PlayMusic "defeat"
    ELSEIF outcome = 2 OR f <> KINGFOE THEN
        AreaEntered st(SAREA)
    END IF
END SUB

SUB LevelGained
    PlaySfx "levelup"
END SUB

SUB ChestOpened
    PlaySfx "chest"
END SUB

SUB DoorOpened
    PlaySfx "door"
END SUB

SUB Healed
    PlaySfx "heal"
END SUB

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
