' STATUS: 1
' STDERR: Failed to load unmappable_literal.bas. Error on line 4, char 5: Can't map unicode character to CP437
' A literal without a code page 437 form is reported where it stands.
x$ = "€"
