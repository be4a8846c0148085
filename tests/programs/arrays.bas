' Arrays of several dimensions, implicit arrays and REDIM.
DIM grid(1, 2) AS INTEGER
DIM names$(1)
DIM list(4) AS LONG
grid(1, 0) = 10
grid(0, 1) = 1
grid(1, 2) = 12
names$(1) = "Ada"
auto(9) = 99
FOR i = 0 TO 4: list(i) = i * 100000: NEXT
REDIM list(6)
list(6) = -1
REDIM names$(0)
