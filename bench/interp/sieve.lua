-- Sieve of Eratosthenes over 8191 flags, repeated; counts the primes found.
local LAST = 8190
local ROUNDS = 300

local function main()
  -- Locals and numeric for loops: what a Lua programmer writes for speed.
  local flags = {}
  local count = 0
  for _ = 1, ROUNDS do
    count = 0
    for i = 0, LAST do
      flags[i] = 1
    end
    for i = 0, LAST do
      if flags[i] ~= 0 then
        local prime = i + i + 3
        for k = i + prime, LAST, prime do
          flags[k] = 0
        end
        count = count + 1
      end
    end
  end
  print(count)
end

main()
