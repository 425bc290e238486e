#!/usr/bin/env python3
"""Scans and parses a generated 300,000-line Quenlo source with the scanner
and parser benchmarks and parses a Lua program of the same line count and
shape with `luac5.4 -p` (best of five runs), then prints the figures and the
ratio; the same again at 30,000 lines, to show the growth is linear.

With --compile it compiles instead: `razora-vm --compile` turns the
generated 300,000 lines, written as one unit file per procedure, into one
block file, against `luac5.4 -o` and `luac5.4 -s -o` on the Lua twin (best
of five each): lines/s, MB/s, bytes written and peak memory (the child's
maximum resident size, its VmHWM), then the figures of the source before
it had calls. Every unit must compile without an error and every block
must pass the tests' block decoder.

    bench/compiler/compare_luac.py [--compile] [BUILD_DIR]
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

arguments = [a for a in sys.argv[1:] if a != "--compile"]
compile_mode = "--compile" in sys.argv[1:]
build = os.path.abspath(arguments[0] if arguments else os.path.join(here, "..", "..", "build"))


def run_benchmark(name, source):
    env = dict(os.environ, RAZORA_QUENLO_SOURCE=source)
    out = subprocess.run([os.path.join(build, "bin", name), "--benchmark_format=json"], env=env, check=True,
                         capture_output=True, text=True).stdout
    row = json.loads(out)["benchmarks"][0]
    if "error_message" in row:
        sys.exit("%s: %s" % (name, row["error_message"]))
    return row


def best_of_five(command, cwd=None):
    """Best wall time, peak RSS in MB and captured output of five runs. The
    peak comes from GNU time: a child forked from this script starts with
    the script's own resident size, which would hide the command's."""
    best, rss, out = None, 0, b""
    with tempfile.NamedTemporaryFile(mode="r") as peak:
        for _ in range(5):
            start = time.perf_counter()
            process = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", peak.name] + command, cwd=cwd,
                                       stdout=subprocess.PIPE)
            out = process.stdout.read()
            status = process.wait()
            elapsed = time.perf_counter() - start
            if status != 0:
                sys.exit("%s failed:\n%s" % (command[0], out.decode(errors="replace")))
            best = elapsed if best is None else min(best, elapsed)
            peak.seek(0)
            rss = max(rss, int(peak.read().split()[-1]))
    return best, rss / 1024.0, out


def split_blocks(data):
    """The blocks of a block file, each ending after its end marker."""
    blocks, at = [], 0
    while at < len(data):
        end = int.from_bytes(data[at + 24:at + 28], "little") + 2
        blocks.append(data[at:at + end])
        at += end
    return blocks


# The figures of the same run before the source had calls (statements only).
STATEMENTS_ONLY = "razora-vm 408 k lines/s, luac5.4 -o 1642 k lines/s, luac5.4 -s -o 1791 k lines/s"


def compare_compile(lines=300000):
    sys.path.insert(0, os.path.join(here, "..", "..", "tests", "compiler", "codegen"))
    import decode_code_block  # noqa: E402
    with tempfile.TemporaryDirectory() as out:
        units = generate_sources.write_units(out, lines)
        lua = os.path.join(out, "source.lua")
        blocks = os.path.join(out, "blocks.blk")
        source_bytes = sum(os.path.getsize(u) for u in units)
        host = [os.path.join(build, "bin", "razora-vm"), "--lib", os.path.join(build, "lib"), "--compile",
                "--output", blocks] + [os.path.relpath(u, out) for u in units]
        quenlo, quenlo_rss, listed = best_of_five(host, cwd=out)
        if listed:
            sys.exit("the units list errors:\n" + listed.decode(errors="replace")[:2000])
        written = split_blocks(open(blocks, "rb").read())
        if len(written) != len(units):
            sys.exit("%d blocks for %d units" % (len(written), len(units)))
        for n, block in enumerate(written):
            try:
                decode_code_block.decode(block, True)
            except decode_code_block.Fault as fault:
                sys.exit("block %d: %s" % (n, fault))
        print("== %d lines in %d units, %.1f MB of source" % (lines, len(units), source_bytes / 1e6))
        print("razora-vm --compile: %.1f ms, %.0f k lines/s, %.1f MB/s, %d bytes written, peak RSS %.1f MB" % (
            quenlo * 1000, lines / quenlo / 1e3, source_bytes / quenlo / 1e6, os.path.getsize(blocks), quenlo_rss))
        print("  every block decodes (%d blocks)" % len(written))
        for flags in (["-o"], ["-s", "-o"]):
            target = os.path.join(out, "lua.out")
            best, rss, _ = best_of_five(["luac5.4"] + flags + [target, lua])
            print("luac5.4 %s: %.1f ms, %.0f k lines/s, %.1f MB/s, %d bytes written, peak RSS %.1f MB" % (
                " ".join(flags), best * 1000, lines / best / 1e3, os.path.getsize(lua) / best / 1e6,
                os.path.getsize(target), rss))
            print("  razora-vm time / luac time: %.2f" % (quenlo / best))
        print("before the calls: " + STATEMENTS_ONLY)


if compile_mode:
    compare_compile()
    sys.exit(0)

for lines in (300000, 30000):
    with tempfile.TemporaryDirectory() as out:
        generate_sources.write(out, lines)
        quenlo = os.path.join(out, "source.quenlo")
        lua = os.path.join(out, "source.lua")
        scan = run_benchmark("bench_scanner", quenlo)
        parse = run_benchmark("bench_parser", quenlo)
        best, lua_rss, _ = best_of_five(["luac5.4", "-p", lua])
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
