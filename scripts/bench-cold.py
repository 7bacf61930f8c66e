"""The first press in a fresh process: runs tovrisk_cold_press in fresh
processes on a large and a typical log folder and prints the rows of the
cold table. Each mode runs once first, so that the files are in the page
cache (that warms the disk cache, not the process), then nine times, the
modes of a row taking turns, so that a change of the disk's pace meets
Tovrisk and its floor alike. A time shows the median of the nine and, in
brackets, the lowest and the highest: a time that moved while the floor's
range widened moved with the disk, not with the program. The ratio is the
median of the nine turns' ratios, each of a run against the run of its
baseline in the same turn, and in brackets their interquartile range; the
"runs" column gives the number of turns. Every run starts with nothing left
to write to the disk.
On Linux two more folders, made for the run and removed after it, hold ten
times the post and ten times the files of the large one; their ratios to
the floor are set beside the large folder's, measured in the same turns.
The folders are made by GENERATOR, a native build of the same program
(PROGRAM itself when none is given): plain files, which Wine would take far
longer to write; a folder made once serves both builds.
Usage: bench-cold.py PROGRAM FOLDER [RUNNER [GENERATOR]]   (RUNNER: Wine for the .exe)"""
import os
import shutil
import statistics
import subprocess
import sys
from pathlib import Path

program, root = sys.argv[1], Path(sys.argv[2])
runner = sys.argv[3:4]
windows = bool(runner)
generator = sys.argv[4] if len(sys.argv) > 4 else None
# Nine fresh processes a mode, so that a run or two slowed by the disk
# neither set the median nor go unseen in the range.
runs = 9


class Ratio:
    """The ratios of two modes' values, turn by turn: each run of one mode
    against the run of the other in the same turn. Shown as their median
    and, in brackets, their interquartile range."""

    def __init__(self, values):
        self.values = values
        if len(values) < 2:
            self.median = self.low = self.high = values[0]
        else:
            self.low, self.median, self.high = statistics.quantiles(values, n=4,
                                                                    method="inclusive")

    def __str__(self):
        return f"{self.median:.2f} ({self.low:.2f}–{self.high:.2f})"

    def __len__(self):
        return len(self.values)

    def __mul__(self, factor):
        return Ratio([value * factor for value in self.values])

    def __truediv__(self, other):
        return Ratio([a / b for a, b in zip(self.values, other.values)])


class Spread:
    """One value over the runs, in the order of the turns: shown as the
    median with the lowest and the highest."""

    def __init__(self, values):
        self.values = values
        self.median, self.low, self.high = statistics.median(values), min(values), max(values)

    def __str__(self):
        # Tenths of a millisecond where whole ones would hide a typical
        # press's differences.
        digits = 1 if self.high < 20 else 0
        return f"{self.median:.{digits}f} ({self.low:.{digits}f}–{self.high:.{digits}f})"

    def ms(self):
        median, spread = str(self).split(" ", 1)
        return f"{median} ms {spread}"

    def __truediv__(self, other):
        """The ratio of the two, turn by turn (a mode run fewer times meets
        the first turns of the other)."""
        return Ratio([a / b for a, b in zip(self.values, other.values)])


def host_path(path):
    if not windows:
        return str(path)
    return subprocess.run(runner + ["winepath", "-w", str(path)], capture_output=True,
                          text=True).stdout.strip()


# What the modes write in a folder: the post (and its partial file) and the
# floors' copies.
outputs = ("ChannelMapsPost.txt", "ChannelMapsPost.txt.partial", "floor-copy.out",
           "floor-atomic.out")


def run(mode, folder):
    # Every run writes its file anew: replacing a file that the run before
    # had just written cost some 20 ms more under Wine than replacing one of
    # a turn before, so the second of two modes writing the same post paid
    # for the first.
    for name in outputs:
        (folder / name).unlink(missing_ok=True)
    # Nothing another run wrote is left to write: a flush to the disk would
    # otherwise also wait for that (ext4 commits its journal as a whole).
    os.sync()
    command = runner + [program, mode, host_path(folder)]
    limit = 120 if windows else 600
    try:
        out = subprocess.run(command, capture_output=True, text=True, check=True,
                             timeout=limit).stdout
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired):
        # Now and then Wine ends a program before it starts, or leaves it
        # waiting for its debugger: such a run is made once more. Natively a
        # failed run stops the benchmark.
        if not windows:
            raise
        print(f"bench-cold: {mode} failed under Wine; made once more", file=sys.stderr)
        os.sync()
        out = subprocess.run(command, capture_output=True, text=True, check=True,
                             timeout=limit).stdout
    line = [l for l in out.splitlines() if "total=" in l][-1]
    return {k: float(v) for k, v in (field.split("=") for field in line.split())}


# The straightforward way takes some 40 s a run on the large folder and is
# some 300 times slower than its target asks: three runs, in turn with the
# others, show its spread; nine would add five minutes to scripts/bench and
# could not move its ratio past the target. Its first run is not repeated
# for the page cache, which the other modes of its folder have filled.
runs_of = {"straightforward": 3}


def measure_together(*groups):
    """Runs every mode of every (folder, modes) group once, then `runs` times
    in turn (fewer for a mode in runs_of); returns
    {folder: {mode: {value: Spread}}}."""
    jobs = [(folder, mode) for folder, modes in groups for mode in modes]
    for folder, mode in jobs:
        if mode not in runs_of:
            run(mode, folder)
    results = {job: [] for job in jobs}
    for turn in range(runs):
        for folder, mode in jobs:
            if turn < runs_of.get(mode, runs):
                results[(folder, mode)].append(run(mode, folder))
    measured = {}
    for (folder, mode), rs in results.items():
        measured.setdefault(folder, {})[mode] = {key: Spread([r[key] for r in rs])
                                                 for key in rs[0]}
    return measured


def phases(ours):
    """A press's phases: the composition split into its text, the save and the copy."""
    return (f"{ours['vin']} + {ours['discovery']} + {ours['compose']} "
            f"({ours['text']} + {ours['save']} + {ours['copy']}) ms")


def measure(folder, modes):
    return measure_together((folder, modes))[folder]


def generate(size, folder):
    if generator:
        command = [generator, "generate", size, str(folder)]
    else:
        command = runner + [program, "generate", size, host_path(folder)]
    subprocess.run(command, check=True, capture_output=True)


# The modes the program knows: a row whose mode is not built in yet is left out.
modes = set(subprocess.run(runner + [program, "modes"], capture_output=True, text=True,
                           check=True).stdout.split())
words = "ours-hidden-words" in modes

for size in ("large", "typical"):
    if not (root / f"{size}.inputs").exists():
        generate(size, root / size)

# The post divided by forum characters, measured in the same alternating
# runs as the line limit, which it is compared with.
by_characters = [("ours-chars60000", "60000"), ("ours-chars10000", "10000")]


# File > Open Newest Scan Log against the listing of the same folder with the
# times of its text files, which finding the newest needs and a bare listing
# does not read (on Windows the listing gives them), and the post with the
# VIN's serial and the plates hidden against the plain one, all in the same
# alternating runs.
def newest_and_hidden(prefix, m, listing):
    ours, hidden, newest, times = m["ours"], m["ours-hidden"], m["newest"], m["floor-newest"]
    rows = [(f"{prefix} newest scan log, large (50,000 files), vs the listing with the times "
             f"of the {times['textFiles'].median:.0f} .txt files ({listing})",
             newest["total"].ms(), times["total"].ms(),
             newest["total"] / times["total"], "<= 1.25x"),
            (f"{prefix} composition with identifiers hidden, large, vs without "
             f"(first press {hidden['total']} vs {ours['total']} ms)",
             hidden["compose"].ms(), ours["compose"].ms(),
             hidden["compose"] / ours["compose"], "<= 1.2x")]
    if words:
        hidden = m["ours-hidden-words"]
        rows.append((f"{prefix} composition with identifiers and 10 words hidden, large, vs "
                     f"nothing hidden (first press {hidden['total']} vs {ours['total']} ms)",
                     hidden["compose"].ms(), ours["compose"].ms(),
                     hidden["compose"] / ours["compose"], "<= 1.2x"))
    return rows


# The post in Markdown against the BBCode post, in the same alternating runs:
# fenced as a whole press, indented per byte of post (its lines are four
# spaces longer), each first press's composition.
def markdown_rows(m):
    ours, fenced, indented = m["ours"], m["ours-markdown"], m["ours-markdown-indented"]
    per_byte = (indented["compose"] / ours["compose"]) * (
        ours["postBytes"].median / indented["postBytes"].median)
    return [("5 cold first press, large, in Markdown, fenced, vs BBCode",
             f"{fenced['total'].ms()}, compose {fenced['compose']}",
             f"{ours['total'].ms()}, compose {ours['compose']}",
             fenced["total"] / ours["total"], "<= 1.1x"),
            (f"5 cold composition, large, in Markdown, indented "
             f"({indented['postBytes'].median / 1e6:.1f} MB against "
             f"{ours['postBytes'].median / 1e6:.1f} MB), vs BBCode per byte of post",
             indented["compose"].ms(), ours["compose"].ms(), per_byte, "<= 1.1x")]


# Ten times the post and ten times the files of the large folder, each
# measured in turns with the large folder itself, so that the ratios set side
# by side met the same disk. A run of the tenfold post writes and flushes
# some 190 MB, and making 500,000 files and removing them takes longer than
# all their runs: nine runs (the fewest a row is trusted with) and the two
# modes of the ratio keep these rows to about three minutes of scripts/bench.
# Each folder is made only while its rows run, so that the 500,000 files and
# the 190 MB post are neither on the disk nor in the page cache beside the
# other rows.
tenfold = [("large-post", "ten times the post",
            "50,000 files, a 200,000-line log and 80 maps of 50,000 lines, some 190 MB"),
           ("large-files", "ten times the files", "500,000 files, 420,324 lines")]


# 500,000 files of one 4 KiB block each and the post's folder with its
# output and the floor's: about 3 GB while one of them is on the disk.
tenfold_space = 3e9


def tenfold_rows(size, name, detail):
    folder = root / size
    free = shutil.disk_usage(root).free
    if free < tenfold_space:
        return [(f"5 cold first press, {name}: not measured, {free / 1e9:.1f} GB free in {root}, "
                 f"{tenfold_space / 1e9:.0f} GB needed", "–", "–", "–", "–")]
    shutil.rmtree(folder, ignore_errors=True)
    try:
        generate(size, folder)
        m = measure_together((root / "large", ["ours", "floor-atomic"]),
                             (folder, ["ours", "floor-atomic"]))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        (root / f"{size}.inputs").unlink(missing_ok=True)
    once, ours, atomic = m[root / "large"], m[folder]["ours"], m[folder]["floor-atomic"]
    once_ratio = once["ours"]["total"] / once["floor-atomic"]["total"]
    ratio = ours["total"] / atomic["total"]
    return [(f"5 cold first press, {name} ({detail}), "
             "vs atomic cold floor, its ratio over the large folder's in the same turns, "
             f"{once['ours']['total'].ms()} against {once['floor-atomic']['total'].ms()}",
             ours["total"].ms(), atomic["total"].ms(),
             ratio / once_ratio,
             f"10x ratio ({ratio.median:.2f}) <= 1.1x the 1x ratio ({once_ratio.median:.2f})"),
            (f"5 cold phases, {name}: VIN + discovery + composition (text + save + copy)",
             phases(ours),
             f"listing {atomic['listing']} + atomic copy {atomic['copy']} ms",
             "–", "(breakdown)")]


rows = []
if windows:
    m = measure(root / "large",
                ["ours", "ours-hidden", *(["ours-hidden-words"] if words else []), "newest",
                 "floor-newest", "floor", "floor-atomic"])
    ours, floor, atomic = m["ours"], m["floor"], m["floor-atomic"]
    rows.append(("6 Wine discovery, large (50,000 files), vs FindFirstFileExW listing",
                 ours["discovery"].ms(), floor["listing"].ms(),
                 ours["discovery"] / floor["listing"], "<= 1.1x"))
    rows.append(("6 Wine composition, large (420,324 lines), vs atomic save: ReadFile, "
                 "one WriteFile to .partial, FlushFileBuffers, MoveFileExW",
                 ours["compose"].ms(), atomic["copy"].ms(),
                 ours["compose"] / atomic["copy"], "<= 1.25x"))
    rows.append(("6 Wine composition, large, vs plain copy: ReadFile/WriteFile into a new file, "
                 "FlushFileBuffers",
                 ours["compose"].ms(), floor["copy"].ms(),
                 ours["compose"] / floor["copy"], "(no target)"))
    rows.append(("6 Wine first press, large: VIN + discovery + composition (text + save + copy), "
                 "vs atomic floor",
                 phases(ours),
                 atomic["total"].ms(), ours["total"] / atomic["total"], "<= 1.25x"))
    rows += newest_and_hidden("6 Wine", m, "FindFirstFileExW, which gives them")
else:
    characters = [mode for mode, _ in by_characters]
    large = measure(root / "large",
                    ["ours", "ours-hidden", *(["ours-hidden-words"] if words else []),
                     "ours-markdown", "ours-markdown-indented", "newest",
                     "floor-newest", *characters, "floor", "floor-atomic", "straightforward"])
    typical = measure(root / "typical", ["ours", *characters, "floor", "floor-atomic"])
    for name, m, target in (("large (50,000 files, 420,324 lines)", large, 1.25),
                            ("typical (5,000 files, 10,616 lines)", typical, 1.25)):
        ours, floor, atomic = m["ours"], m["floor"], m["floor-atomic"]
        rows.append((f"5 cold first press, {name}, vs atomic cold floor (listing, "
                     "one write to .partial, fsync, rename)",
                     ours["total"].ms(), atomic["total"].ms(),
                     ours["total"] / atomic["total"], f"<= {target}x"))
        rows.append((f"5 cold first press, {name}, vs plain cold floor (listing, copy, fsync)",
                     ours["total"].ms(), floor["total"].ms(),
                     ours["total"] / floor["total"], "(no target)"))
        rows.append((f"5 cold phases, {name}: VIN + discovery + composition (text + save + copy)",
                     phases(ours),
                     f"listing {floor['listing']} + copy {floor['copy']} ms; "
                     f"atomic copy {atomic['copy']} ms",
                     "–", "(breakdown)"))
        for mode, count in by_characters:
            chars = m[mode]
            rows.append((f"5 cold first press, {name}, PostLimit: {count} characters "
                         f"({chars['segments'].median:.0f} segments), vs the line limit",
                         f"{chars['total'].ms()}, compose {chars['compose']}",
                         f"{ours['total'].ms()}, compose {ours['compose']}",
                         chars["total"] / ours["total"], "<= 1.1x"))
    ours, straight = large["ours"], large["straightforward"]
    rows.append((f"5 cold straightforward way, large, vs Tovrisk ({runs_of['straightforward']} runs)",
                 ours["total"].ms(), straight["total"].ms(),
                 straight["total"] / ours["total"], ">= 20x slower"))
    rows += newest_and_hidden("5 cold", large, "readdir, fstatat of each")
    rows += markdown_rows(large)
    for size, name, detail in tenfold:
        rows += tenfold_rows(size, name, detail)

for case, ours, base, ratio, target in rows:
    turns = len(ratio) if isinstance(ratio, Ratio) else "–"
    print(f"| {case} | {ours} | {base} | {ratio} | {turns} | {target} |")
