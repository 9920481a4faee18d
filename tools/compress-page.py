#!/usr/bin/env python3
"""Writes FILE.gz beside each given file of the built browser page, for tools/serve-web.py (or any server that
sends a file's .gz) to send to a browser that accepts gzip. The gzip header holds no name and no time, so the
same file gives the same bytes on every build.

    tools/compress-page.py PAGE_FOLDER FILE...
"""

import gzip
import os
import sys
from pathlib import Path


def write_compressed(plain):
    """Into a temporary file first, so that a server running meanwhile never sends half a copy."""
    compressed = plain.with_name(plain.name + ".gz")
    partial = plain.with_name(plain.name + ".gz.partial")
    partial.write_bytes(gzip.compress(plain.read_bytes(), compresslevel=9, mtime=0))
    os.replace(partial, compressed)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    folder = Path(sys.argv[1])
    for name in sys.argv[2:]:
        write_compressed(folder / name)


if __name__ == "__main__":
    main()
