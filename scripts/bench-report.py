"""Prints the benchmark table of scripts/bench from the files it measured."""
import json
import pathlib
import statistics
import sys

out = pathlib.Path(sys.argv[1])
runs = {}
for b in json.loads((out / "bench.json").read_text())["benchmarks"]:
    name = b["name"].split("/")[0].replace("_median", "")
    # A repeated case counts by its median; a case run once by its only result.
    if b.get("aggregate_name", "median") == "median" or b.get("run_type") == "iteration":
        if b.get("run_type") == "iteration" or name not in runs or b.get("aggregate_name") == "median":
            runs[name] = b


def ms(name):
    run = runs[name]
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
    return run["real_time"] * factor


def memory(kind):
    rows = [list(map(int, line.split())) for line in (out / f"memory-{kind}.txt").read_text().split("\n") if line]
    return statistics.median((peak - rest) * 1024 / post for rest, peak, post in rows), rows[0][2]


startup = dict(line.split() for line in (out / "startup.txt").read_text().splitlines())

rows = []
d_ours, d_naive, d_floor = ms("Discovery_Ours"), ms("Discovery_Naive"), ms("Discovery_Floor")
rows.append(("1 discovery vs naive (50,000 files, 40 addresses)", f"{d_ours:.1f} ms", f"{d_naive:.1f} ms", d_naive / d_ours, ">= 20x faster"))
rows.append(("1 discovery vs floor (bare readdir)", f"{d_ours:.1f} ms", f"{d_floor:.1f} ms", d_ours / d_floor, "<= 1.25x"))
# Finding the newest file needs the files' times, which a bare listing does
# not read: the newest scan log is set against the listing with the times of
# the text files.
newest, n_floor = runs["Newest_Ours"], runs["Newest_Floor"]
n_ours, n_times = ms("Newest_Ours"), ms("Newest_Floor")
rows.append((f"1 newest scan log (50,000 files, {newest['logsWithVin']:.0f} logs with a VIN line, found as the {newest['rank']:.0f}th newest .txt) vs the listing with the times of the {n_floor['textFiles']:.0f} .txt files (readdir, fstatat of each)",
             f"{n_ours:.1f} ms", f"{n_times:.1f} ms", n_ours / n_times, "<= 1.25x"))
c_ours, c_straight, c_floor = ms("Composition_Ours"), ms("Composition_Straightforward"), ms("Composition_Floor")
rows.append(("2 composition vs straightforward (~400,000 lines)", f"{c_ours:.0f} ms", f"{c_straight:.0f} ms", c_straight / c_ours, ">= 10x faster"))
# The post is saved so that a press never leaves half of it behind: its
# floor saves the bytes the same way (one write to .partial, flushed, then
# renamed). The copy that leaves its bytes to the system's cache is beside it.
c_atomic = ms("Composition_FloorAtomic")
rows.append(("2 composition vs floor (byte copy saved as the post is: one write to .partial, fsync, rename)",
             f"{c_ours:.0f} ms", f"{c_atomic:.0f} ms", c_ours / c_atomic, "<= 2x"))
rows.append(("2 composition vs byte copy left in the system's cache (fwrite, no flush)",
             f"{c_ours:.0f} ms", f"{c_floor:.0f} ms", c_ours / c_floor, "(no target)"))
# The Markdown posts: fenced against the BBCode post; indented per byte of
# post, as its four spaces a line make it larger.
c_fenced = ms("Composition_OursMarkdown")
rows.append(("2 composition in Markdown, fenced, vs BBCode",
             f"{c_fenced:.0f} ms", f"{c_ours:.0f} ms", c_fenced / c_ours, "<= 1.1x"))
indented = runs["Composition_OursMarkdownIndented"]
c_indented = ms("Composition_OursMarkdownIndented")
per_byte = (c_indented / indented["postBytes"]) / (c_ours / runs["Composition_Ours"]["postBytes"])
rows.append((f"2 composition in Markdown, indented ({indented['postBytes'] / 1e6:.1f} MB), vs BBCode per byte of post",
             f"{c_indented:.0f} ms", f"{c_ours:.0f} ms", per_byte, "<= 1.1x"))
c_hidden = ms("Composition_OursHidden")
rows.append(("2 composition with identifiers hidden (VIN serial, license plates) vs without",
             f"{c_hidden:.0f} ms", f"{c_ours:.0f} ms", c_hidden / c_ours, "<= 1.2x"))
for characters in (60000, 10000):
    run = runs[f"Composition_OursChars{characters}"]
    c_chars = ms(f"Composition_OursChars{characters}")
    rows.append((f"2 composition, PostLimit: {characters} characters ({run['segments']:.0f} segments), vs the line limit",
                 f"{c_chars:.0f} ms", f"{c_ours:.0f} ms", c_chars / c_ours, "<= 1.1x"))
c_press, c_uncheck = ms("Composition_PressWithoutOneMap"), ms("Composition_UncheckOneMap")
rows.append((f"2 one map of the 80 unchecked in Post Contents, the post of {runs['Composition_UncheckOneMap']['maps']:.0f} composed again, vs a press of Copy! without it (VIN, listing, the same post)",
             f"{c_uncheck:.0f} ms", f"{c_press:.0f} ms", c_uncheck / c_press, "<= 1.1x"))
m_ours, post = memory("ours")
m_straight, _ = memory("straightforward")
rows.append((f"3 peak memory above rest / post size ({post / 1e6:.1f} MB)", f"{m_ours:.2f}x", f"{m_straight:.2f}x", m_ours, "<= 1.3x"))
m_chars, post_chars = memory("ours-chars10000")
rows.append((f"3 peak memory, PostLimit: 10000 characters, above rest / post size ({post_chars / 1e6:.1f} MB), vs the line limit",
             f"{m_chars:.2f}x", f"{m_ours:.2f}x", m_chars, "<= 1.3x"))
s_ours, s_min = float(startup["tovrisk"]), float(startup["minimal"])
rows.append(("4 start-up to window shown vs minimal frame", f"{s_ours * 1000:.0f} ms", f"{s_min * 1000:.0f} ms", s_ours / s_min, "<= 1.1x"))

print(f"| case | Tovrisk | baseline | ratio | target |")
print(f"|---|---|---|---|---|")
for case, ours, base, ratio, target in rows:
    print(f"| {case} | {ours} | {base} | {ratio:.2f} | {target} |")
