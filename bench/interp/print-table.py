"""Prints the median times of a hyperfine JSON export as one table per workload,
with the ratio of the dialect's median to each language's median."""
import json
import statistics
import sys

LANGUAGES = ["dialect", "yabasic", "python3", "c++"]

with open(sys.argv[1], encoding="utf-8") as results_file:
    results = json.load(results_file)["results"]

medians = {}
for result in results:
    workload, language = result["command"].split("/")
    medians.setdefault(workload, {})[language] = statistics.median(result["times"])

header = ["workload"] + [f"{language} (s)" for language in LANGUAGES] + \
         [f"dialect/{language}" for language in LANGUAGES[1:]]
rows = []
for workload, times in medians.items():
    dialect = times["dialect"]
    rows.append([workload] + [f"{times[language]:.4f}" for language in LANGUAGES] +
                [f"{dialect / times[language]:.2f}" for language in LANGUAGES[1:]])

widths = [max(len(row[i]) for row in [header] + rows) for i in range(len(header))]
for row in [header] + rows:
    print("  ".join(cell.rjust(width) for cell, width in zip(row, widths)))
