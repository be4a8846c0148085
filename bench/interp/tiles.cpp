// Tile-map redraw: 20 x 12 filled 16 x 16 boxes cover a 320 x 192 byte screen;
// redrawn with shifting colours.
#include <cstdio>
#include <cstring>

int main()
{
    static unsigned char screen[320 * 192];
    for (int frame = 1; frame <= 1000; ++frame) {
        for (int ty = 0; ty < 12; ++ty) {
            for (int tx = 0; tx < 20; ++tx) {
                const int colour = (tx + ty + frame) % 16;
                for (int y = ty * 16; y < ty * 16 + 16; ++y) {
                    std::memset(screen + y * 320 + tx * 16, colour, 16);
                }
            }
        }
        // Keeps the frames from being merged into the last one.
        asm volatile("" : : "r"(screen) : "memory");
    }
    std::printf("%d\n", screen[0]);
}
