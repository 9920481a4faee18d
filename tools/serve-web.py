#!/usr/bin/env python3
"""Serves the built browser page (build/web/) over plain http, and prints the address to open here and the
one to open on a phone on the same network. WebAssembly is served as application/wasm, and every answer asks
the browser to check for a newer file, so a new build is seen on the next load. A file with a FILE.gz beside
it that is not older than it (./farm web --build writes them) is sent compressed to a browser that accepts
gzip, which halves the bytes of a first visit.

    tools/serve-web.py FOLDER [--port PORT] [--local]

--port 0 takes a free port; --local listens on this machine only (127.0.0.1), as the tests do.
"""

import argparse
import datetime
import email.utils
import functools
import http.server
import os
import socket
import subprocess
import sys
from http import HTTPStatus


def accepts_gzip(accept_encoding):
    """Whether an Accept-Encoding value allows gzip: named with a weight above 0, or left to a `*` above 0."""
    weights = {}
    for item in accept_encoding.split(","):
        coding, _, parameter = item.partition(";")
        name, _, value = parameter.partition("=")
        weight = 1.0
        if name.strip().lower() == "q":
            try:
                weight = float(value)
            except ValueError:
                weight = 0.0
        weights[coding.strip().lower()] = weight
    return weights.get("gzip", weights.get("*", 0.0)) > 0


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
    }

    # Whether the file asked for has a compressed copy, which makes every answer for it vary with the encoding.
    has_compressed_copy = False

    def send_head(self):
        path = self.translate_path(self.path)
        if path.endswith("/") and os.path.isfile(os.path.join(path, "index.html")):
            path = os.path.join(path, "index.html")
        if not self.is_served(path):
            self.send_error(HTTPStatus.NOT_FOUND, "File not found")
            return None
        compressed = self.fresh_compressed_copy(path)
        self.has_compressed_copy = compressed is not None
        if compressed is None or not accepts_gzip(self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        return self.send_compressed(path, compressed)

    def is_served(self, path):
        """Whether the path is inside the served folder once links are followed: a link may not lead out."""
        folder = os.path.realpath(self.directory)
        return os.path.commonpath([folder, os.path.realpath(path)]) == folder

    def fresh_compressed_copy(self, path):
        """FILE.gz when the file and it are served files and it is not older than the file, else None."""
        compressed = path + ".gz"
        if not os.path.isfile(path) or not os.path.isfile(compressed) or not self.is_served(compressed):
            return None
        return compressed if os.path.getmtime(compressed) >= os.path.getmtime(path) else None

    def send_compressed(self, path, compressed):
        file = open(compressed, "rb")
        try:
            status = os.fstat(file.fileno())
            if self.is_not_modified_since(status.st_mtime):
                self.send_response(HTTPStatus.NOT_MODIFIED)
                self.end_headers()
                file.close()
                return None
            self.send_response(HTTPStatus.OK)
            self.send_header("Content-type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(status.st_size))
            self.send_header("Last-Modified", self.date_time_string(status.st_mtime))
            self.end_headers()
            return file
        except BaseException:
            file.close()
            raise

    def is_not_modified_since(self, modified):
        """If-Modified-Since as the plain files answer it: only without If-None-Match, to the second, in UTC."""
        if "If-Modified-Since" not in self.headers or "If-None-Match" in self.headers:
            return False
        try:
            since = email.utils.parsedate_to_datetime(self.headers["If-Modified-Since"])
        except (TypeError, IndexError, OverflowError, ValueError):
            return False
        if since.tzinfo is None:
            since = since.replace(tzinfo=datetime.timezone.utc)
        modified = datetime.datetime.fromtimestamp(modified, datetime.timezone.utc).replace(microsecond=0)
        return modified <= since

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        if self.has_compressed_copy:
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        sys.stderr.write("serve-web: " + format % args + "\n")


def lan_addresses():
    """This machine's IPv4 addresses on its networks, as `hostname -I` lists them, loopback left out."""
    try:
        listed = subprocess.run(["hostname", "-I"], capture_output=True, text=True, check=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        listed = [info[4][0] for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET)]
    return [address for address in dict.fromkeys(listed) if "." in address and not address.startswith("127.")]


def main():
    parser = argparse.ArgumentParser(description="Serve the built browser page.")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--local", action="store_true", help="listen on 127.0.0.1 only")
    options = parser.parse_args()
    handler = functools.partial(PageHandler, directory=options.folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1" if options.local else "0.0.0.0", options.port), handler)
    port = server.server_address[1]
    print(f"serve-web: serving {options.folder} at http://localhost:{port}/", flush=True)
    if not options.local:
        for address in lan_addresses():
            print(f"serve-web: on a phone on the same network, open http://{address}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
