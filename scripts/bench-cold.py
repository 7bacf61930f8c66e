"""The first press in a fresh process: runs tovrisk_cold_press in fresh
processes on a large and a typical log folder and prints the rows of the
cold table. Each mode runs once first, so that the files are in the page
cache (that warms the disk cache, not the process), then five times; the
median counts. Every run starts with nothing left to write to the disk.
The folders are made by GENERATOR, a native build of the same program
(PROGRAM itself when none is given): plain files, which Wine would take far
longer to write; a folder made once serves both builds.
Usage: bench-cold.py PROGRAM FOLDER [RUNNER [GENERATOR]]   (RUNNER: Wine for the .exe)"""
import os
import statistics
import subprocess
import sys
from pathlib import Path

program, root = sys.argv[1], Path(sys.argv[2])
runner = sys.argv[3:4]
windows = bool(runner)
generator = sys.argv[4] if len(sys.argv) > 4 else None
runs = 5


def host_path(path):
    if not windows:
        return str(path)
    return subprocess.run(runner + ["winepath", "-w", str(path)], capture_output=True,
                          text=True).stdout.strip()


def run(mode, folder):
    # Nothing another run wrote is left to write: a flush to the disk would
    # otherwise also wait for that (ext4 commits its journal as a whole).
    os.sync()
    out = subprocess.run(runner + [program, mode, host_path(folder)], capture_output=True,
                         text=True, check=True).stdout
    line = [l for l in out.splitlines() if "total=" in l][-1]
    return {k: float(v) for k, v in (field.split("=") for field in line.split())}


def measure(folder, modes):
    for mode in modes:
        run(mode, folder)
    results = {mode: [] for mode in modes}
    for _ in range(runs):
        for mode in modes:
            results[mode].append(run(mode, folder))
    return {mode: {key: statistics.median(r[key] for r in rs) for key in rs[0]}
            for mode, rs in results.items()}


for size in ("large", "typical"):
    if not (root / f"{size}.inputs").exists():
        if generator:
            command = [generator, "generate", size, str(root / size)]
        else:
            command = runner + [program, "generate", size, host_path(root / size)]
        subprocess.run(command, check=True, capture_output=True)

# The post divided by forum characters, measured in the same alternating
# runs as the line limit, which it is compared with.
by_characters = [("ours-chars60000", "60000"), ("ours-chars10000", "10000")]


# File > Open Newest Scan Log against one bare listing of the same folder,
# and the post with the VIN's serial and the plates hidden against the plain
# one, all in the same alternating runs.
def newest_and_hidden(prefix, m, listing):
    ours, hidden, newest, floor = m["ours"], m["ours-hidden"], m["newest"], m["floor"]
    return [(f"{prefix} newest scan log, large (50,000 files), vs one bare listing ({listing})",
             f"{newest['total']:.0f} ms", f"{floor['listing']:.0f} ms",
             newest["total"] / floor["listing"], "<= 1.5x"),
            (f"{prefix} composition with identifiers hidden, large, vs without "
             f"(first press {hidden['total']:.0f} vs {ours['total']:.0f} ms)",
             f"{hidden['compose']:.0f} ms", f"{ours['compose']:.0f} ms",
             hidden["compose"] / ours["compose"], "<= 1.2x")]


rows = []
if windows:
    m = measure(root / "large", ["ours", "ours-hidden", "newest", "floor", "floor-atomic"])
    ours, floor, atomic = m["ours"], m["floor"], m["floor-atomic"]
    rows.append(("6 Wine discovery, large (50,000 files), vs FindFirstFileExW listing",
                 f"{ours['discovery']:.0f} ms", f"{floor['listing']:.0f} ms",
                 ours["discovery"] / floor["listing"], "<= 1.1x"))
    rows.append(("6 Wine composition, large (420,324 lines), vs atomic save: ReadFile, "
                 "one WriteFile to .partial, FlushFileBuffers, MoveFileExW",
                 f"{ours['compose']:.0f} ms", f"{atomic['copy']:.0f} ms",
                 ours["compose"] / atomic["copy"], "<= 2x"))
    rows.append(("6 Wine composition, large, vs plain overwrite: ReadFile/WriteFile copy, "
                 "FlushFileBuffers",
                 f"{ours['compose']:.0f} ms", f"{floor['copy']:.0f} ms",
                 ours["compose"] / floor["copy"], "(no target)"))
    rows.append(("6 Wine first press, large: VIN + discovery + composition, vs atomic floor",
                 f"{ours['vin']:.0f} + {ours['discovery']:.0f} + {ours['compose']:.0f} ms",
                 f"{atomic['total']:.0f} ms", ours["total"] / atomic["total"], "(no target)"))
    rows += newest_and_hidden("6 Wine", m, "FindFirstFileExW")
else:
    characters = [mode for mode, _ in by_characters]
    large = measure(root / "large",
                    ["ours", "ours-hidden", "newest", *characters, "floor", "floor-atomic",
                     "straightforward"])
    typical = measure(root / "typical", ["ours", *characters, "floor", "floor-atomic"])
    for name, m, target in (("large (50,000 files, 420,324 lines)", large, 1.5),
                            ("typical (5,000 files, 10,616 lines)", typical, 1.25)):
        ours, floor, atomic = m["ours"], m["floor"], m["floor-atomic"]
        rows.append((f"5 cold first press, {name}, vs atomic cold floor (listing, "
                     "one write to .partial, fsync, rename)",
                     f"{ours['total']:.0f} ms", f"{atomic['total']:.0f} ms",
                     ours["total"] / atomic["total"], f"<= {target}x"))
        rows.append((f"5 cold first press, {name}, vs plain cold floor (listing, copy, fsync)",
                     f"{ours['total']:.0f} ms", f"{floor['total']:.0f} ms",
                     ours["total"] / floor["total"], "(no target)"))
        rows.append((f"5 cold phases, {name}: VIN + discovery + composition",
                     f"{ours['vin']:.0f} + {ours['discovery']:.0f} + {ours['compose']:.0f} ms",
                     f"listing {floor['listing']:.0f} + copy {floor['copy']:.0f} ms "
                     f"(atomic {atomic['copy']:.0f} ms)",
                     ours["total"] / atomic["total"], "(breakdown)"))
        for mode, count in by_characters:
            chars = m[mode]
            rows.append((f"5 cold first press, {name}, PostLimit: {count} characters "
                         f"({chars['segments']:.0f} segments), vs the line limit",
                         f"{chars['total']:.0f} ms (compose {chars['compose']:.0f})",
                         f"{ours['total']:.0f} ms (compose {ours['compose']:.0f})",
                         chars["total"] / ours["total"], "<= 1.1x"))
    ours, straight = large["ours"], large["straightforward"]
    rows.append(("5 cold straightforward way, large, vs Tovrisk",
                 f"{ours['total']:.0f} ms", f"{straight['total']:.0f} ms",
                 straight["total"] / ours["total"], ">= 20x slower"))
    rows += newest_and_hidden("5 cold", large, "readdir")

for case, ours, base, ratio, target in rows:
    print(f"| {case} | {ours} | {base} | {ratio:.2f} | {target} |")
