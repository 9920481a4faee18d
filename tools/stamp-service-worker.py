#!/usr/bin/env python3
"""Writes the browser page's service worker, sw.js, into the built page's folder from its template: the list of
files to cache, and a version that is a hash of their contents, so that every build with other files is a new
cache and the same files are the same one. index.html is cached under the address the page is opened at,
./, so that the worker does not fetch the same page a second time under its name.

    tools/stamp-service-worker.py PAGE_FOLDER TEMPLATE FILE...
"""

import hashlib
import json
import sys
from pathlib import Path


def main():
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    folder, template, files = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:]
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        digest.update((folder / name).read_bytes())
    cached = ["./" if name == "index.html" else name for name in files]
    text = template.read_text().replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(cached))
    (folder / "sw.js").write_text(text)


if __name__ == "__main__":
    main()
