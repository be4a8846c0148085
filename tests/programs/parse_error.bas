' STATUS: 1
' STDERR: Failed to load parse_error.bas. Error on line 5, char 6: ExpectedEndStatement
' A parse error names the file, the 1-based line and the 0-based column of its token.
y = 1
x = 1 2
