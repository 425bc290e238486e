#!/usr/bin/env python3
"""Scans a generated 300,000-line Quenlo source with the scanner benchmark
and parses a Lua program of the same line count and shape with
`luac5.4 -p` (best of five runs), then prints both.

    bench/compiler/compare_luac.py [BUILD_DIR]
"""
import os
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
import generate_sources  # noqa: E402

build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "build")
with tempfile.TemporaryDirectory() as out:
    generate_sources.write(out, 300000)
    quenlo = os.path.join(out, "source.quenlo")
    lua = os.path.join(out, "source.lua")
    env = dict(os.environ, RAZORA_QUENLO_SOURCE=quenlo)
    subprocess.run([os.path.join(build, "bin", "bench_scanner")], env=env, check=True)
    times = []
    for _ in range(5):
        start = time.perf_counter()
        subprocess.run(["luac5.4", "-p", lua], check=True)
        times.append(time.perf_counter() - start)
    best = min(times)
    size = os.path.getsize(lua)
    print("luac5.4 -p: %.1f ms for %d lines, %.1f MB/s" % (best * 1000, 300000, size / best / 1e6))
