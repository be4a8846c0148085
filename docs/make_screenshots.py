#!/usr/bin/env python3
"""Makes the screenshots in docs/ from the recorded playthrough.

    docs/make_screenshots.py build/bin/qbrun build/bin/Data

Each picture is the game's screen after a prefix of the playthrough's keys
(tests/game-program/Playthrough.keys, seed 7), sometimes followed by a few
keys of its own, as qbrun writes it, shown three times larger like the game's
window does.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

QBRUN, DATA = sys.argv[1], sys.argv[2]
HERE = os.path.dirname(os.path.abspath(__file__))
KEYS_FILE = os.path.join(HERE, "..", "tests", "game-program", "Playthrough.keys")
SCALE = 3

# From a walk on the moor: open the warden's menu, read the quest log.
QUEST = ["Enter", "Down", "Down", "Enter"]
# Save in slot 0, then choose slot 0 again: its summary, and the question.
SAVE_OVER = ["Enter", "Down", "Down", "Down", "Enter", "Enter", "Enter", "Enter", "Enter"]

# name: (keys of the playthrough pressed before the picture is taken, keys of
# its own pressed after them, what it shows)
SHOTS = {
    "village": (5, [], "the village of Brindlemoor"),
    "conversation": (7, [], "Elder Maud tells the warden of the barrow"),
    "shop": (26, [], "Garth's wares, each with what it does against the warden's own"),
    "battle": (128, [], "a blow on the moor: the foe reels, its damage above it"),
    "level-up": (188, [], "a new level, with what went up"),
    "moor": (643, [], "the open moor, its bog with soft edges"),
    "quest": (643, QUEST, "the warden's menu and the quest log"),
    "save": (643, SAVE_OVER, "the save slots with what they hold, and the question before saving over one"),
    "wat": (379, [], "the Tanner boy, found on the moor with the lost ewes"),
    "barrow": (709, [], "the barrow's upper hall"),
    "kings-hall": (965, [], "the king's hall"),
    "king": (1110, [], "the battle with the Barrow King"),
    "ending": (None, [], "the warden's journey in figures, and the credits"),
}


def expand(text):
    keys = []
    for item in text.strip().split(","):
        name, _, count = item.partition("*")
        keys += [name] * int(count or 1)
    return keys


def screen(keys, path):
    raw = path + ".raw"
    saves = tempfile.mkdtemp(prefix="brindlemoor-shots-")
    subprocess.run([QBRUN, "--seed", "7", "--data-dir", DATA, "--save-dir", saves, "--keys", ",".join(keys),
                    "--command-line", "-newgame", "--screen", raw, os.path.join(DATA, "RPG.BAS")],
                   capture_output=True)
    return raw


def read_png_rgba(path):
    # qbrun writes 8-bit RGBA; decode its (single-filter-agnostic) scanlines.
    data = open(path, "rb").read()
    pos, chunks, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            chunks += body
        pos += 12 + length
    raw = zlib.decompress(chunks)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, rows


def write_scaled_png(path, width, height, rows):
    out = bytearray()
    for row in rows:
        wide = bytearray()
        for x in range(width):
            wide += row[x * 4:x * 4 + 3] * SCALE
        for _ in range(SCALE):
            out += b"\x00" + wide

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width * SCALE, height * SCALE, 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(out), 9)) +
                   chunk(b"IEND", b""))


def main():
    keys = expand(open(KEYS_FILE).read())
    for name, (count, own, _) in SHOTS.items():
        count = len(keys) if count is None else count
        target = os.path.join(HERE, name + ".png")
        raw = screen(keys[:count] + own, target)
        write_scaled_png(target, *read_png_rgba(raw))
        os.remove(raw)


if __name__ == "__main__":
    main()
