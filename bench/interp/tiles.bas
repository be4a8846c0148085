' Tile-map redraw: 20 x 12 filled 16 x 16 boxes cover the 320 x 192 screen;
' redrawn with shifting colours.
FOR frame = 1 TO 1000
  FOR ty = 0 TO 11
    FOR tx = 0 TO 19
      LINE (tx * 16, ty * 16)-(tx * 16 + 15, ty * 16 + 15), (tx + ty + frame) MOD 16, BF
    NEXT
  NEXT
NEXT
