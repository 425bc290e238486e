#!/usr/bin/env python3
"""Times the block codec against compress/uncompress (ncompress) on the same
files in the same run: 1 MB and 10 MB of text-like data, 10 MB of random
bytes. Prints MB/s both ways and the compressed ratio.

    bench/codec/compare_ncompress.py [BUILD_DIR]
"""
import os
import random
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "build")
tool = os.path.join(build, "bin", "block_codec_file")
WORDS = [b"report ", b"total ", b"page ", b"client ", b"amount ", b"\r\n", b"date ", b"12,50 ",
         b"Dupont ", b"facture ", b"quantit\xe9 ", b"2026-12-31 ", b"TVA 20% ", b"N\xb0 "]


def text_like(size, seed):
    rng = random.Random(seed)
    out = bytearray()
    while len(out) < size:
        out += rng.choice(WORDS)
        if rng.random() < 0.05:
            out += str(rng.randrange(100000)).encode()
    return bytes(out[:size])


def best_time(command, runs=7, stdin=None, stdout=None):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        with open(stdin, "rb") if stdin else open(os.devnull, "rb") as i, \
             open(stdout, "wb") if stdout else open(os.devnull, "wb") as o:
            subprocess.run(command, stdin=i, stdout=o, check=True)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def main():
    if not os.access(tool, os.X_OK):
        sys.exit(f"{tool} is missing: build the target block_codec_file")
    cases = [("text 1 MB", text_like(1 << 20, 1)), ("text 10 MB", text_like(10 << 20, 2)),
             ("random 10 MB", random.Random(3).randbytes(10 << 20))]
    print(f"{'data':14} {'tool':10} {'pack MB/s':>10} {'unpack MB/s':>12} {'ratio':>7}")
    with tempfile.TemporaryDirectory() as work:
        for name, data in cases:
            raw = os.path.join(work, "raw")
            with open(raw, "wb") as f:
                f.write(data)
            mb = len(data) / 1e6
            block, back = os.path.join(work, "block"), os.path.join(work, "back")
            pack = best_time([tool, "c", raw, block])
            unpack = best_time([tool, "d", block, back])
            with open(back, "rb") as f:
                assert f.read() == data, "block codec round trip differs"
            z, zback = os.path.join(work, "raw.Z"), os.path.join(work, "zback")
            zpack = best_time(["compress", "-c", "-f"], stdin=raw, stdout=z)
            zunpack = best_time(["uncompress", "-c"], stdin=z, stdout=zback)
            with open(zback, "rb") as f:
                assert f.read() == data, "ncompress round trip differs"
            for label, p, u, size in (("codec", pack, unpack, os.path.getsize(block)),
                                      ("ncompress", zpack, zunpack, os.path.getsize(z))):
                print(f"{name:14} {label:10} {mb / p:10.1f} {mb / u:12.1f} {size / len(data):7.3f}")
            print(f"{name:14} {'speed':10} {zpack / pack:9.2f}x {zunpack / unpack:11.2f}x  (codec vs ncompress)")


if __name__ == "__main__":
    main()
