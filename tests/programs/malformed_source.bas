' Malformed text stops the load where it starts instead of cutting the program short.
' STATUS: 1
' STDERR: Failed to load malformed_source.bas. Error on line 4, char 8: Malformed UTF-8 text
x = 1 + € 2
y = 2
