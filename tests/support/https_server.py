#!/usr/bin/env python3
"""A small HTTPS server on 127.0.0.1 for the tests of the kit's web requests.

  /answer?status=N&reason=TEXT&body=TEXT&repeat=N&delay=S
                                                   answers with that status and body (repeated),
                                                   after S seconds
  /echo...                                         answers 200 with the request's path and query
  /hang                                            reads the request and never answers

It picks a free port and writes it to --port-file once it listens; every request line it reads is
appended to --log-file. It runs until it is terminated.
"""
import argparse
import http.server
import os
import socketserver
import ssl
import threading
import time
import urllib.parse

arguments = argparse.ArgumentParser()
arguments.add_argument("--cert", required=True)
arguments.add_argument("--key", required=True)
arguments.add_argument("--port-file", required=True)
arguments.add_argument("--log-file", required=True)
options = arguments.parse_args()

context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(options.cert, options.key)
never = threading.Event()
log_lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        with log_lock, open(options.log_file, "a") as log:
            log.write(self.path + "\n")
        url = urllib.parse.urlsplit(self.path)
        # Latin-1 keeps every escaped byte a byte of its own.
        query = urllib.parse.parse_qs(url.query, keep_blank_values=True, encoding="latin-1")
        if url.path == "/hang":
            never.wait()
            return
        if url.path.startswith("/echo"):
            self.answer(200, None, self.path.encode())
            return
        time.sleep(float(query.get("delay", ["0"])[0]))
        status = int(query.get("status", ["200"])[0])
        reason = query.get("reason", [None])[0]
        body = query.get("body", [""])[0].encode("latin-1") * int(query.get("repeat", ["1"])[0])
        self.answer(status, reason, body)

    def answer(self, status, reason, body):
        self.send_response(status, reason)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def finish_request(self, request, client_address):
        # The handshake happens on the request's own thread: a client that stalls or refuses the
        # certificate holds up nobody else.
        try:
            request = context.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        super().finish_request(request, client_address)


server = Server(("127.0.0.1", 0), Handler)
with open(options.port_file + ".part", "w") as port_file:
    port_file.write(str(server.server_address[1]))

os.replace(options.port_file + ".part", options.port_file)
server.serve_forever()
