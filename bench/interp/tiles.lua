-- Tile-map redraw: 20 x 12 filled 16 x 16 boxes cover a 320 x 192 byte screen;
-- redrawn with shifting colours.
local FRAMES = 1000

local function main()
  local screen = {}
  for i = 0, 320 * 192 - 1 do
    screen[i] = 0
  end
  for frame = 1, FRAMES do
    for ty = 0, 11 do
      for tx = 0, 19 do
        local colour = (tx + ty + frame) % 16
        for y = ty * 16, ty * 16 + 15 do
          local start = y * 320 + tx * 16
          for x = start, start + 15 do
            screen[x] = colour
          end
        end
      end
    end
  end
  print(screen[0])
end

main()
