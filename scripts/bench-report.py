"""Prints the steady rows of the table of scripts/bench from the files it
measured in FOLDER: pairs.json (tovrisk_bench: each case and its baseline
run in turns), memory-*.txt (tovrisk_memory_probe) and startup.txt
(scripts/bench-startup).
A time cell is the median of the runs and, in brackets, the lowest and the
highest; the ratio is the median of the ratios of the turns, each taken from
a run of the case and the run of its baseline right after it, and in
brackets their interquartile range; "runs" is the number of turns.
Usage: bench-report.py FOLDER"""
import json
import pathlib
import statistics
import sys

out = pathlib.Path(sys.argv[1])
measured = json.loads((out / "pairs.json").read_text())
pairs = {(p["ours"], p["baseline"]): p["runs"] for p in measured["pairs"]}


def spread(values):
    """The median with the lowest and the highest."""
    return statistics.median(values), min(values), max(values)


def quartiles(values):
    """The median with the first and the third quartile."""
    if len(values) < 2:
        return values[0], values[0], values[0]
    low, median, high = statistics.quantiles(values, n=4, method="inclusive")
    return median, low, high


def ms(values):
    median, low, high = spread(values)
    digits = 1 if high < 100 else 0
    return f"{median:.{digits}f} ms ({low:.{digits}f}–{high:.{digits}f})"


def ratio_cell(ratios):
    median, low, high = quartiles(ratios)
    return f"{median:.2f} ({low:.2f}–{high:.2f})"


class Turns:
    """The turns of one case against its baseline."""

    def __init__(self, ours, baseline):
        runs = pairs.get((ours, baseline))
        if runs is None:
            sys.exit(f"bench-report: {ours} against {baseline} was not measured")
        for run in (r for turn in runs for r in turn):
            if run["error"]:
                sys.exit(f"bench-report: {ours} against {baseline}: {run['error']}")
        self.ours = [turn[0]["ms"] for turn in runs]
        self.baseline = [turn[1]["ms"] for turn in runs]
        self.counters = runs[0][0]["counters"]
        self.baseline_counters = runs[0][1]["counters"]

    def row(self, case, target, faster=False, scale=1.0):
        """A row; `faster` gives the baseline's time over ours (how many times
        faster), `scale` multiplies every turn's ratio."""
        ratios = [(b / o if faster else o / b) * scale for o, b in zip(self.ours, self.baseline)]
        return (case, ms(self.ours), ms(self.baseline), ratio_cell(ratios), len(ratios), target)


def measured_pair(ours, baseline):
    return (ours, baseline) in pairs


rows = []
t = Turns("Discovery_Ours", "Discovery_Naive")
rows.append(t.row("1 discovery vs naive (50,000 files, 40 addresses)", ">= 20x faster", faster=True))
t = Turns("Discovery_Ours", "Discovery_Floor")
rows.append(t.row("1 discovery vs floor (bare readdir)", "<= 1.25x"))
# Finding the newest file needs the files' times, which a bare listing does
# not read: the newest scan log is set against the listing with the times of
# the text files.
t = Turns("Newest_Ours", "Newest_Floor")
rows.append(t.row(f"1 newest scan log (50,000 files, {t.counters['logsWithVin']:.0f} logs with a VIN line, "
                  f"found as the {t.counters['rank']:.0f}th newest .txt) vs the listing with the times of "
                  f"the {t.baseline_counters['textFiles']:.0f} .txt files (readdir, fstatat of each)",
                  "<= 1.25x"))
t = Turns("Composition_Ours", "Composition_Straightforward")
rows.append(t.row("2 composition vs straightforward (~400,000 lines)", ">= 10x faster", faster=True))
# The post is saved so that a press never leaves half of it behind: its
# floor saves the bytes the same way (one write to .partial, flushed, then
# renamed). The copy that leaves its bytes to the system's cache is beside it.
t = Turns("Composition_Ours", "Composition_FloorAtomic")
rows.append(t.row("2 composition vs floor (byte copy saved as the post is: one write to .partial, fsync, rename)",
                  "<= 1.25x"))
t = Turns("Composition_Ours", "Composition_Floor")
rows.append(t.row("2 composition vs byte copy left in the system's cache (fwrite, no flush)", "(no target)"))
# The Markdown posts: fenced against the BBCode post; indented per byte of
# post, as its four spaces a line make it larger.
t = Turns("Composition_OursMarkdown", "Composition_Ours")
rows.append(t.row("2 composition in Markdown, fenced, vs BBCode", "<= 1.1x"))
t = Turns("Composition_OursMarkdownIndented", "Composition_Ours")
indented, plain = t.counters["postBytes"], t.baseline_counters["postBytes"]
rows.append(t.row(f"2 composition in Markdown, indented ({indented / 1e6:.1f} MB), vs BBCode per byte of post",
                  "<= 1.1x", scale=plain / indented))
t = Turns("Composition_OursHidden", "Composition_Ours")
rows.append(t.row("2 composition with identifiers hidden (VIN serial, license plates, workshop codes) vs without", "<= 1.2x"))
# Printed once the benchmark of the words to hide is built in.
if measured_pair("Composition_OursHiddenWords", "Composition_Ours"):
    t = Turns("Composition_OursHiddenWords", "Composition_Ours")
    rows.append(t.row("2 composition with identifiers and 10 words hidden (3 of them in the maps, "
                      "some 100 times each) vs nothing hidden", "<= 1.2x"))
for characters in (60000, 10000):
    t = Turns(f"Composition_OursChars{characters}", "Composition_Ours")
    rows.append(t.row(f"2 composition, PostLimit: {characters} characters ({t.counters['segments']:.0f} segments), "
                      "vs the line limit", "<= 1.1x"))
t = Turns("Composition_UncheckOneMap", "Composition_PressWithoutOneMap")
rows.append(t.row(f"2 one map of the 80 unchecked in Post Contents, the post of {t.counters['maps']:.0f} composed "
                  "again, vs a press of Copy! without it (VIN, listing, the same post)", "<= 1.1x"))


def memory(kind):
    """Peak memory above rest over the post's size, each run; the post's size."""
    lines = (out / f"memory-{kind}.txt").read_text().split("\n")
    runs = [list(map(int, line.split())) for line in lines if line]
    return [(peak - rest) * 1024 / post for rest, peak, post in runs], runs[0][2]


def times(values):
    median, low, high = spread(values)
    return f"{median:.2f}x ({low:.2f}–{high:.2f})"


m_ours, post = memory("ours")
m_straight, _ = memory("straightforward")
rows.append((f"3 peak memory above rest / post size ({post / 1e6:.1f} MB)", times(m_ours), times(m_straight),
             ratio_cell(m_ours), len(m_ours), "<= 1.3x"))
m_chars, post_chars = memory("ours-chars10000")
rows.append((f"3 peak memory, PostLimit: 10000 characters, above rest / post size ({post_chars / 1e6:.1f} MB), "
             "vs the line limit", times(m_chars), times(m_ours), ratio_cell(m_chars), len(m_chars), "<= 1.3x"))

# scripts/bench-startup prints one line a run, the two programs in turns.
startup = {"tovrisk": [], "minimal": []}
for line in (out / "startup.txt").read_text().splitlines():
    name, seconds = line.split()
    startup[name].append(float(seconds) * 1000)
s_ours, s_min = startup["tovrisk"], startup["minimal"]
rows.append(("4 start-up to window shown vs minimal frame", ms(s_ours), ms(s_min),
             ratio_cell([o / m for o, m in zip(s_ours, s_min)]), len(s_ours), "<= 1.1x"))

print(f"Steady rows: {measured['repeats']} turns of each case and its baseline, one run of each "
      "a turn (fewer where \"runs\" says); a time is the median (lowest–highest), a ratio the median of "
      "the turns' ratios (their interquartile range).")
print()
print("| case | Tovrisk | baseline | ratio | runs | target |")
print("|---|---|---|---|---|---|")
for row in rows:
    print("| " + " | ".join(str(cell) for cell in row) + " |")
