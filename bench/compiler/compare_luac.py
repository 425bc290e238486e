#!/usr/bin/env python3
"""Scans and parses a generated 300,000-line Quenlo source with the scanner
and parser benchmarks and parses a Lua program of the same line count and
shape with `luac5.4 -p` (best of five runs), then prints the figures and the
ratio; the same again at 30,000 lines, to show the growth is linear.

    bench/compiler/compare_luac.py [BUILD_DIR]
"""
import json
import os
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
import generate_sources  # noqa: E402

build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "build")


def run_benchmark(name, source):
    env = dict(os.environ, RAZORA_QUENLO_SOURCE=source)
    out = subprocess.run([os.path.join(build, "bin", name), "--benchmark_format=json"], env=env, check=True,
                         capture_output=True, text=True).stdout
    row = json.loads(out)["benchmarks"][0]
    if "error_message" in row:
        sys.exit("%s: %s" % (name, row["error_message"]))
    return row


def luac(path):
    """Best time of five and the peak RSS of `luac5.4 -p`."""
    best, rss = None, 0
    for _ in range(5):
        start = time.perf_counter()
        process = subprocess.Popen(["luac5.4", "-p", path])
        _, status, usage = os.wait4(process.pid, 0)
        elapsed = time.perf_counter() - start
        if status != 0:
            sys.exit("luac5.4 failed")
        best = elapsed if best is None else min(best, elapsed)
        rss = max(rss, usage.ru_maxrss)
    return best, rss / 1024.0


for lines in (300000, 30000):
    with tempfile.TemporaryDirectory() as out:
        generate_sources.write(out, lines)
        quenlo = os.path.join(out, "source.quenlo")
        lua = os.path.join(out, "source.lua")
        scan = run_benchmark("bench_scanner", quenlo)
        parse = run_benchmark("bench_parser", quenlo)
        best, lua_rss = luac(lua)
        parse_s = parse["real_time"] / 1000.0
        size = os.path.getsize(quenlo)
        print("== %d lines" % lines)
        print("scanner: %.1f ms, %.1f MB/s, %.2f M tokens/s" % (
            scan["real_time"], scan["bytes_per_second"] / 1e6, scan["tokens"] / 1e6))
        print("parser:  %.1f ms for %d units, %.0f k lines/s, %.2f M tokens/s, %.2f M nodes/s, %.1f MB/s" % (
            parse["real_time"], parse["units"], parse["lines"] / 1e3, parse["tokens"] / 1e6, parse["nodes"] / 1e6,
            size / parse_s / 1e6))
        print("trees:   %.1f MB at the end of a pass, %.0f bytes per line; peak RSS %.1f MB" % (
            parse["tree_bytes"] / 1e6, parse["tree_bytes_per_line"], parse["peak_rss_mb"]))
        print("luac5.4 -p: %.1f ms, %.0f k lines/s, %.1f MB/s, peak RSS %.1f MB" % (
            best * 1000, lines / best / 1e3, os.path.getsize(lua) / best / 1e6, lua_rss))
        print("parser time / luac time: %.2f" % (parse_s / best))
