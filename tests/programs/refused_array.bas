' STATUS: 2
' STDERR: Run-time error on line 6 char 0: Out of memory.
' An array refused its memory stops the run at its DIM; the variables dumped
' afterwards leave it out, as it has no element.
DIM kept(1) AS INTEGER
DIM cells(64, 32767) AS INTEGER
n = 1
