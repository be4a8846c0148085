' Records: fields, nested records, arrays of records, whole-record copies, record parameters.
TYPE Point
  x AS INTEGER
  y AS INTEGER
END TYPE
TYPE Hero
  hp AS INTEGER
  at AS Point
  gold AS LONG
END TYPE
DECLARE SUB Heal (h AS Hero)
DIM player AS Hero
DIM copy AS Hero
DIM party(1) AS Hero
player.hp = 10
player.at.x = 3
player.at.y = 4
player.gold = 70000
party(1).at.y = 9
copy = player
Heal player
party(0) = player

SUB Heal (h AS Hero)
  h.hp = h.hp + 5
END SUB
