#!/usr/bin/env python3
"""Plays Brindlemoor from a new game to its ending through qbrun and records the keys.

The playthrough test replays the recorded keys with the same seed; this script
is how that key list was made, and how to remake it when the game changes:

    tests/game-program/record_playthrough.py build/bin/qbrun build/bin/Data 7 \
        > tests/game-program/Playthrough.keys

It plays like a careful player who never grinds: it goes where the story
sends it along shortest paths (read from the map files, so mostly through
the heather), fights what it meets on the way, buys the best gear its purse
allows and tonics and herbs with the rest, heals when hurt, sends the lost
Tanner boy home for the shepherd's reward, comes back to Wren if she sent it
away, guards against the king's chill and beats him.
After every batch of keys it reruns the game from the start and reads the
variable dump to see where it stands (the game reports its wait in gWait$).
"""
import collections
import os
import re
import subprocess
import sys
import tempfile

QBRUN, DATA, SEED = sys.argv[1], sys.argv[2], sys.argv[3]
SAVE_DIR = tempfile.mkdtemp(prefix="brindlemoor-record-")

AREAS = ["village", "inn", "moor", "barrow1", "barrow2"]
DIRS = {"Down": (0, 1, 0), "Up": (0, -1, 1), "Left": (-1, 0, 2), "Right": (1, 0, 3)}
# Garth's menu, line by line: what it replaces, its rank there and its price; the
# last line is for sale once the warden bears the Sigil.
GEAR = [("WEAPON", 1, 35), ("WEAPON", 2, 110), ("ARMOUR", 1, 30), ("ARMOUR", 2, 100), ("ARMOUR", 3, 240)]

S = dict(AREA=0, X=1, Y=2, DIR=3, LEVEL=4, EXP=5, HP=6, MAXHP=7, MP=8, MAXMP=9, GOLD=12,
         WEAPON=13, ARMOUR=14, HERBS=15, TONICS=16, QUEST=18, DOOR=19, CEDRIC=23, KING=24, SHEEP=28)


def load_world():
    keys, flags = open(os.path.join(DATA, "tiles.key")).read().split("\n")[:2]
    solid = {k for k, f in zip(keys, flags) if f == "1"}
    world = {}
    for name in AREAS:
        rows, exits, npcs, lock = [], {}, {}, None
        lines = open(os.path.join(DATA, name + ".map")).read().split("\n")
        in_rows = False
        width = height = 0
        for line in lines:
            words = line.split()
            if in_rows:
                rows.append(line)
                if len(rows) == height:
                    in_rows = False
                continue
            if not words:
                continue
            if words[0] == "SIZE":
                width, height = int(words[1]) * 20, int(words[2]) * 11
            elif words[0] == "ROWS":
                in_rows = True
            elif words[0] == "EXIT":
                exits[(int(words[1]), int(words[2]))] = (AREAS.index(words[3]), int(words[4]), int(words[5]))
            elif words[0] == "NPC":
                npcs[words[1]] = (int(words[2]), int(words[3]))
            elif words[0] == "LOCK":
                lock = (int(words[1]), int(words[2]))
        world[AREAS.index(name)] = dict(rows=rows, exits=exits, npcs=npcs, lock=lock, w=width, h=height)
    return world, solid


WORLD, SOLID = load_world()


def run(keys):
    command = [QBRUN, "--seed", SEED, "--data-dir", DATA, "--save-dir", SAVE_DIR, "--dump-variables"]
    if keys:
        command += ["--keys", ",".join(keys)]
    command.append(os.path.join(DATA, "RPG.BAS"))
    result = subprocess.run(command, capture_output=True, text=True)
    values = {}
    for line in result.stdout.splitlines():
        match = re.match(r"^(.*?): (.*)$", line)
        if match:
            name, value = match.groups()
            number = re.match(r"^(-?\d+)\(", value)
            values[name] = int(number.group(1)) if number else value.strip('"')
    if result.returncode not in (0, 3):
        sys.exit("qbrun stopped with %d: %s" % (result.returncode, result.stderr.strip().splitlines()[-1:]))
    return result.returncode, values


def st(values, name):
    return values["st(%d)" % S[name]]


def npc_cells(area, values):
    cells = set()
    for name, (x, y) in WORLD[area]["npcs"].items():
        if name == "bryn" and st(values, "QUEST") >= 1:
            x = 35
        if name == "king" and st(values, "KING") == 1:
            continue
        # Wat is on the moor until he is found, and at home after.
        if name == "wat" and (area == 2) == (st(values, "SHEEP") >= 2):
            continue
        cells.add((x, y))
    return cells


def passable(area, x, y, values):
    place = WORLD[area]
    if not (0 <= x < place["w"] and 0 <= y < place["h"]):
        return False
    if (x, y) in npc_cells(area, values):
        return False
    tile = place["rows"][y][x]
    if place["lock"] == (x, y):
        return st(values, "DOOR") == 1
    return tile not in SOLID


def route(values, goal):
    """Shortest key list from the warden's place to goal (area, x, y), through exits."""
    start = (st(values, "AREA"), st(values, "X"), st(values, "Y"))
    previous = {start: None}
    queue = collections.deque([start])
    while queue:
        here = queue.popleft()
        if here == goal:
            break
        area, x, y = here
        for key, (dx, dy, _) in DIRS.items():
            nx, ny = x + dx, y + dy
            exits = WORLD[area]["exits"]
            if (nx, ny) in exits and ((nx, ny) != WORLD[area]["lock"] or st(values, "DOOR") == 1):
                there = exits[(nx, ny)]
            elif passable(area, nx, ny, values):
                there = (area, nx, ny)
            else:
                continue
            if there not in previous:
                previous[there] = (here, key)
                queue.append(there)
    if goal not in previous:
        sys.exit("no way from %s to %s" % (start, goal))
    keys = []
    node = goal
    while previous[node]:
        node, key = previous[node]
        keys.append(key)
    return keys[::-1]


class Player:
    def __init__(self):
        self.keys = []
        self.intent = None
        self.in_battle = False
        self.level = 1

    def press(self, *keys):
        self.keys.extend(keys)

    def choose(self, values, line):
        """Picks a line of the waiting menu, whose cursor starts where it was left."""
        moves = line - values["gSel"]
        self.press(*(["Down"] * moves + ["Up"] * -moves), "Enter")

    def state(self):
        code, values = run(self.keys)
        if values:
            # A fall starts a new game: the level drops back to 1.
            if st(values, "LEVEL") < self.level:
                sys.exit("the warden fell: the plan needs more care")
            self.level = st(values, "LEVEL")
            print("%5d keys  %-14s area %d at %d,%d  level %d  hp %d/%d  gold %d" % (
                len(self.keys), values.get("gWait$", "?")[:14], st(values, "AREA"), st(values, "X"),
                st(values, "Y"), st(values, "LEVEL"), st(values, "HP"), st(values, "MAXHP"),
                st(values, "GOLD")), file=sys.stderr)
        return code, values

    def settle(self):
        """Answers texts and fights until the game waits for walking again."""
        while True:
            code, values = self.state()
            wait = values["gWait$"]
            if wait == "end":
                return values
            if wait == "walk":
                self.in_battle = False
                return values
            if wait == "text":
                # One at a time: the menus remember their line, so a spare
                # Enter could choose anything.
                self.press("Enter")
            elif wait == "menu:Attack":
                self.in_battle = True
                self.fight(values)
            elif wait.startswith("menu:Herb x") and self.intent in ("heal", "battle heal"):
                self.choose(values, 1 if st(values, "TONICS") > 0 else 0)
                self.intent = "used item"
            elif wait == "menu:Status" and self.intent == "heal":
                self.choose(values, 1)
            elif wait in ("menu:Start again", "menu:Continue from your last save"):
                sys.exit("the warden fell: the plan needs more care")
            elif wait.startswith("menu:"):
                # A menu opened by a spare Enter after a battle: close it.
                self.press("Delete")
                self.intent = None
            else:
                sys.exit("unexpected wait: " + wait)

    def fight(self, values):
        hp, most = st(values, "HP"), st(values, "MAXHP")
        if values.get("gChill") == 1:
            self.choose(values, 2)                      # Guard
        elif hp * 100 < 45 * most and st(values, "HERBS") + st(values, "TONICS") > 0:
            self.intent = "battle heal"
            self.choose(values, 3)                      # Item
        elif st(values, "MP") >= 3 and st(values, "AREA") >= 3:
            self.choose(values, 1)                      # Kindle
        else:
            self.choose(values, 0)                      # Attack

    def go(self, area, x, y):
        while True:
            values = self.settle()
            if (st(values, "AREA"), st(values, "X"), st(values, "Y")) == (area, x, y):
                return values
            self.press(*route(values, (area, x, y)))

    def talk(self, area, x, y, direction):
        self.go(area, x, y)
        self.press(direction, "Enter")
        return self.settle()

    def heal_with_items(self, values):
        if st(values, "HERBS") + st(values, "TONICS") == 0:
            return False
        # Open the warden's menu (nothing to talk to here) and use an item.
        self.intent = "heal"
        self.press("Enter")
        self.settle()
        return True

    def shop(self, area, x, y, picks):
        """Talks to a shopkeeper across the counter and buys the menu lines in picks."""
        self.go(area, x, y)
        self.press("Up", "Enter")
        for pick in picks:
            while True:
                code, values = self.state()
                if values["gWait$"].startswith("menu:"):
                    break
                self.press("Enter")
            self.choose(values, pick)
        while True:
            code, values = self.state()
            wait = values["gWait$"]
            if wait.startswith("menu:"):
                self.press("Delete")
            elif wait == "text":
                self.press("Enter")
            else:
                return values

    def outfit(self):
        """Buys from Garth the best blade, then the best coat, that the purse allows."""
        values = self.settle()
        gold, lines = st(values, "GOLD"), []
        for kind in ("WEAPON", "ARMOUR"):
            on_sale = GEAR if st(values, "QUEST") >= 2 else GEAR[:-1]
            affordable = [(rank, line, price) for line, (what, rank, price) in enumerate(on_sale)
                          if what == kind and rank > st(values, kind) and price <= gold]
            if affordable:
                rank, line, price = max(affordable)
                lines.append(line)
                gold -= price
        if lines:
            self.shop(0, 7, 14, lines)

    def provision(self):
        """Spends what the gear left on Bess's tonics, then herbs: the barrow is far from help."""
        values = self.settle()
        gold, picks = st(values, "GOLD"), []
        for line, kind, price in ((1, "TONICS", 20), (0, "HERBS", 6)):
            count = min(9 - st(values, kind), gold // price)
            picks += [line] * count
            gold -= count * price
        if picks:
            self.shop(0, 25, 14, picks)

    def mend(self, healer):
        """Before a hard stretch: back to full health."""
        values = self.settle()
        if st(values, "HP") < st(values, "MAXHP") or st(values, "MP") < st(values, "MAXMP"):
            healer()

    def mend_with_items(self, area, x, y):
        """Far from any healer: steps onto a free tile and uses items until nearly whole."""
        values = self.go(area, x, y)
        while st(values, "HP") * 4 < 3 * st(values, "MAXHP") and self.heal_with_items(values):
            values = self.settle()

    def heal_at_ysolde(self):
        self.talk(0, 33, 20, "Up")

    def heal_at_cedric(self):
        self.talk(3, 10, 5, "Right")


def main():
    player = Player()
    player.settle()
    player.talk(0, 7, 6, "Up")                           # Elder Maud: the quest
    player.outfit()                                     # Garth: what the purse allows
    player.talk(2, 54, 14, "Left")                      # the chest on the bog island
    player.talk(2, 29, 6, "Up")                         # Old Wren: the Warden's Sigil
    player.talk(2, 2, 3, "Up")                          # Wat, lost on the moor, goes home
    player.talk(0, 36, 10, "Up")                        # Aldo's reward
    player.outfit()
    player.provision()
    player.mend(player.heal_at_ysolde)
    if st(player.settle(), "QUEST") < 2:
        player.talk(2, 29, 6, "Up")                     # Wren again, now that the warden is stronger
    player.talk(2, 51, 6, "Up")                         # open the barrow door
    player.talk(3, 10, 5, "Right")                      # Sir Cedric's shade heals
    player.talk(3, 30, 2, "Up")                         # the chest of the upper hall
    player.heal_at_cedric()
    player.talk(4, 12, 2, "Up")                         # the Rune Blade
    player.mend_with_items(4, 12, 3)
    player.talk(4, 35, 5, "Right")                      # the Barrow King
    code, values = player.state()
    while values.get("gWait$") != "end":
        player.press("Enter")
        code, values = player.state()
    print(compress(player.keys))


def compress(keys):
    out = []
    for key in keys:
        if out and out[-1][0] == key:
            out[-1][1] += 1
        else:
            out.append([key, 1])
    return ",".join(k if n == 1 else "%s*%d" % (k, n) for k, n in out)


if __name__ == "__main__":
    main()
