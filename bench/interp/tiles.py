# Tile-map redraw: 20 x 12 filled 16 x 16 boxes cover a 320 x 192 byte screen;
# redrawn with shifting colours.
FRAMES = 1000


def main():
    # Everything lives in a function so that names are fast locals.
    screen = bytearray(320 * 192)
    for frame in range(1, FRAMES + 1):
        for ty in range(12):
            for tx in range(20):
                row = bytes([(tx + ty + frame) % 16]) * 16
                for y in range(ty * 16, ty * 16 + 16):
                    start = y * 320 + tx * 16
                    screen[start:start + 16] = row
    print(screen[0])


main()
