#!/usr/bin/env python3
"""Compiles the watch text "a.b[i] + 2 * x" 100,000 times with the compiler
component (bench_watch_compile) and with CPython's compile() in eval mode,
in the same run, and prints microseconds per compile and, for the
component, operator new calls per compile (CPython's own allocations are
not visible from Python). In Quenlo "a" is the keyword A, so that text
stops at a syntax error; the same with "v" and a constant text that
compiles into code follow.

    bench/compiler/compare_python_compile.py [BUILD_DIR]
"""
import json
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "build")
TEXTS = ["a.b[i] + 2 * x", "v.b[i] + 2 * x", "(2 + 40) * 3 < 7"]
COUNT = 100000


def ours(text):
    env = dict(os.environ, RAZORA_WATCH_TEXT=text)
    out = subprocess.run([os.path.join(build, "bin", "bench_watch_compile"), "--benchmark_format=json"], env=env,
                         check=True, capture_output=True, text=True).stdout
    row = json.loads(out)["benchmarks"][0]
    if "error_message" in row:
        sys.exit("bench_watch_compile: %s" % row["error_message"])
    return row["real_time"], row["allocations"], row["produced"]


def cpython(text):
    start = time.perf_counter()
    for _ in range(COUNT):
        compile(text, "<watch>", "eval")
    return (time.perf_counter() - start) / COUNT * 1e6


for text in TEXTS:
    us, allocations, produced = ours(text)
    py_us = cpython(text)
    print("watch compile of %r, %d times" % (text, COUNT))
    print("  compiler component: %.2f us per compile, %.1f allocations, code produced in %.0f%% of compiles" %
          (us, allocations, produced * 100))
    print("  CPython compile():  %.2f us per compile" % py_us)
    print("  ratio: %.2f" % (us / py_us))
