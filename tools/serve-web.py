#!/usr/bin/env python3
"""Serves the built browser page (build/web/) over plain http, and prints the address to open here and the
one to open on a phone on the same network. WebAssembly is served as application/wasm, and every answer asks
the browser to check for a newer file, so a new build is seen on the next load.

    tools/serve-web.py FOLDER [--port PORT] [--local]

--port 0 takes a free port; --local listens on this machine only (127.0.0.1), as the tests do.
"""

import argparse
import functools
import http.server
import socket
import subprocess
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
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
