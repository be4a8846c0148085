' ARGS: --breakpoint 13 --breakpoint 12
' STATUS: 4
' STDERR: Breakpoint at line 12
' The run stops at the first breakpoint reached, before line 12, inside a SUB; standard
' output holds the breakpoint log and then the variables of the SUB's frame and the shared ones.
DECLARE SUB Show (v AS INTEGER, s$)
DIM SHARED total AS LONG
n = 2
Show n, "moor"

SUB Show (v AS INTEGER, s$)
  total = v * 10
  v = v + 1
END SUB
