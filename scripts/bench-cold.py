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

rows = []
if windows:
    m = measure(root / "large", ["ours", "floor"])
    ours, floor = m["ours"], m["floor"]
    rows.append(("6 Wine discovery, large (50,000 files), vs FindFirstFileExW listing",
                 f"{ours['discovery']:.0f} ms", f"{floor['listing']:.0f} ms",
                 ours["discovery"] / floor["listing"], "<= 1.1x"))
    rows.append(("6 Wine composition, large (420,324 lines), vs ReadFile/WriteFile copy",
                 f"{ours['compose']:.0f} ms", f"{floor['copy']:.0f} ms",
                 ours["compose"] / floor["copy"], "<= 2.5x"))
    rows.append(("6 Wine first press, large: VIN + discovery + composition",
                 f"{ours['vin']:.0f} + {ours['discovery']:.0f} + {ours['compose']:.0f} ms",
                 f"{floor['total']:.0f} ms", ours["total"] / floor["total"], "(no target)"))
else:
    large = measure(root / "large", ["ours", "floor", "straightforward"])
    typical = measure(root / "typical", ["ours", "floor"])
    for name, m, target in (("large (50,000 files, 420,324 lines)", large, 1.5),
                            ("typical (5,000 files, 10,616 lines)", typical, 1.25)):
        ours, floor = m["ours"], m["floor"]
        rows.append((f"5 cold first press, {name}, vs cold floor",
                     f"{ours['total']:.0f} ms", f"{floor['total']:.0f} ms",
                     ours["total"] / floor["total"], f"<= {target}x"))
        rows.append((f"5 cold phases, {name}: VIN + discovery + composition",
                     f"{ours['vin']:.0f} + {ours['discovery']:.0f} + {ours['compose']:.0f} ms",
                     f"listing {floor['listing']:.0f} + copy {floor['copy']:.0f} ms",
                     ours["total"] / floor["total"], "(breakdown)"))
    ours, straight = large["ours"], large["straightforward"]
    rows.append(("5 cold straightforward way, large, vs Tovrisk",
                 f"{ours['total']:.0f} ms", f"{straight['total']:.0f} ms",
                 straight["total"] / ours["total"], ">= 20x slower"))

for case, ours, base, ratio, target in rows:
    print(f"| {case} | {ours} | {base} | {ratio:.2f} | {target} |")
