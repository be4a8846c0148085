-- String building and scanning: build a 1000-character string one character
-- at a time, then count one letter in it character by character; repeated.
local ROUNDS = 800

local function main()
  local char, sub = string.char, string.sub
  local count = 0
  for _ = 1, ROUNDS do
    local s = ""
    for i = 1, 1000 do
      s = s .. char(65 + i % 26)
    end
    count = 0
    for i = 1, #s do
      if sub(s, i, i) == "E" then
        count = count + 1
      end
    end
  end
  print(count)
end

main()
