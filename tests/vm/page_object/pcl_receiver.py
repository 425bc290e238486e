"""A printer's HTTP receiver on the loopback address, for delivery tests.

Usage: pcl_receiver.py FOLDER MODE
MODE "keep" answers 200, "refuse" 500, "stall" waits 3 s before answering.
Writes the port it listens on into FOLDER/port; keeps each request's body
in FOLDER/body-N and its content type in FOLDER/type-N. Stops by itself
after 60 seconds.
"""
import http.server
import os
import sys
import threading
import time

folder, mode = sys.argv[1], sys.argv[2]
count = [0]


class Receiver(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        count[0] += 1
        with open(os.path.join(folder, "body-%d" % count[0]), "wb") as f:
            f.write(body)
        with open(os.path.join(folder, "type-%d" % count[0]), "w") as f:
            f.write(self.headers.get("Content-Type", ""))
        if mode == "stall":
            time.sleep(3)
        self.send_response(500 if mode == "refuse" else 200)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Receiver)
with open(os.path.join(folder, "port.tmp"), "w") as f:
    f.write(str(server.server_address[1]))
os.rename(os.path.join(folder, "port.tmp"), os.path.join(folder, "port"))
threading.Timer(60, server.shutdown).start()
server.serve_forever()
