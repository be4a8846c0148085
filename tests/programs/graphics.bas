' ARGS: --screen {WORK}/screen.png
' PIXEL: 0 0 1
' PIXEL: 319 0 1
' PIXEL: 0 1 0
' PIXEL: 5 100 2
' PIXEL: 5 191 2
' PIXEL: 10 10 3
' PIXEL: 12 11 3
' PIXEL: 11 11 3
' PIXEL: 20 20 4
' PIXEL: 22 21 4
' PIXEL: 23 23 4
' PIXEL: 30 30 5
' PIXEL: 32 32 0
' PIXEL: 34 32 5
' PIXEL: 100 50 7
' PIXEL: 101 50 8
' PIXEL: 102 50 9
' PIXEL: 103 50 0
' PIXEL: 200 50 7
' PIXEL: 202 50 9
' PIXEL: 210 50 23
' PIXEL: 212 50 25
' Palette ports, lines, boxes and images put from an INTEGER array.
OUT &H3C8, 1
OUT &H3C9, 63: OUT &H3C9, 0: OUT &H3C9, 0
OUT &H3C9, 0: OUT &H3C9, 63: OUT &H3C9, 0
LINE (0, 0)-(319, 0), 1
LINE (5, 100)-(5, 191), 2
LINE (10, 10)-(12, 11), 3, B
LINE (20, 20)-(23, 23), 4, BF
LINE (30, 30)-(34, 34), 5, B
' Three pixels, 7 8 9: an odd number of image bytes ends inside sprite(3).
DIM sprite(3) AS INTEGER
sprite(0) = 24: sprite(1) = 1: sprite(2) = 7 + 8 * 256: sprite(3) = 9
PUT (100, 50), sprite(0), PSET
LINE (200, 50)-(202, 50), 15
PUT (200, 50), sprite(0), AND
LINE (210, 50)-(212, 50), 16
PUT (210, 50), sprite(0), OR
