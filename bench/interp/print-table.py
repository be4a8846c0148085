"""Prints a hyperfine JSON export as a table per workload: the median wall-clock time and the
mean user CPU time of each language, and the ratios of the dialect to each of the others.
The CPU times matter on a busy machine, where waiting for a core inflates the wall clock."""
import json
import statistics
import sys

LANGUAGES = ["dialect", "yabasic", "python3", "lua5.4", "luajit-joff", "c++"]


def ratio(numerator, denominator):
    return f"{numerator / denominator:.2f}" if denominator > 0 else "n/a"


with open(sys.argv[1], encoding="utf-8") as results_file:
    results = json.load(results_file)["results"]

wall = {}
cpu = {}
for result in results:
    workload, language = result["command"].split("/")
    wall.setdefault(workload, {})[language] = statistics.median(result["times"])
    cpu.setdefault(workload, {})[language] = result["user"]

for title, times in (("median wall-clock time", wall), ("mean user CPU time", cpu)):
    header = ["workload"] + [f"{language} (s)" for language in LANGUAGES] + \
             [f"dialect/{language}" for language in LANGUAGES[1:]]
    rows = []
    for workload, measured in times.items():
        rows.append([workload] + [f"{measured[language]:.4f}" for language in LANGUAGES] +
                    [ratio(measured["dialect"], measured[language]) for language in LANGUAGES[1:]])
    widths = [max(len(row[i]) for row in [header] + rows) for i in range(len(header))]
    print(title)
    for row in [header] + rows:
        print("  ".join(cell.rjust(width) for cell, width in zip(row, widths)))
    print()
