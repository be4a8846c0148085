' String building and scanning: build a 1000-character string one character
' at a time, then count one letter in it character by character; repeated.
FOR iteration = 1 TO 800
  s$ = ""
  FOR i = 1 TO 1000
    s$ = s$ + CHR$(65 + i MOD 26)
  NEXT
  count = 0
  FOR i = 1 TO LEN(s$)
    IF MID$(s$, i, 1) = "E" THEN count = count + 1
  NEXT
NEXT
