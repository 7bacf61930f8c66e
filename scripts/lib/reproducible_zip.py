#!/usr/bin/env python3
"""Writes a zip of a folder's files that depends on their contents alone.

Entries in the order of their paths, each with the time SOURCE_DATE_EPOCH
(UTC, as the zip's date and time fields hold it), the mode rw-r--r-- (rwxr-xr-x
for an executable, a .exe), no owner and no extra field, compressed with
deflate at its best level.

Usage: reproducible_zip.py FOLDER OUTPUT.zip
"""

import os
import sys
import time
import zipfile


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    folder, output = sys.argv[1], sys.argv[2]
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    # A zip's dates begin in 1980.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    paths = []
    for root, _, files in os.walk(folder):
        for name in files:
            full = os.path.join(root, name)
            paths.append(os.path.relpath(full, folder).replace(os.sep, "/"))
    with zipfile.ZipFile(output, "w") as archive:
        for path in sorted(paths):
            entry = zipfile.ZipInfo(path, date_time=stamp)
            entry.create_system = 3  # Unix, so that the modes below count
            executable = path.endswith(".exe") or os.access(os.path.join(folder, path), os.X_OK)
            entry.external_attr = (0o100755 if executable else 0o100644) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, path), "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)
    return 0


if __name__ == "__main__":
    sys.exit(main())
