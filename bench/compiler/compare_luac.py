#!/usr/bin/env python3
"""Scans and parses a generated 300,000-line Quenlo source with the scanner
and parser benchmarks and parses a Lua program of the same line count and
shape with `luac5.4 -p` (best of five runs), then prints the figures and the
ratio; the same again at 30,000 lines, to show the growth is linear.

With --compile it compiles instead: `razora-vm --compile` turns the
generated 300,000 lines, written as one unit file per procedure, into one
block file, in one process and with `--jobs J` (J the lesser of 8 and the
CPUs this script may use), against `luac5.4 -o` and `luac5.4 -s -o` on the
Lua twin (best of five each): lines/s, MB/s, bytes written, the user and
system CPU time and peak memory (the largest single process's maximum
resident size, its VmHWM: with --jobs, the host or one worker, not their
sum), then the figures of the source before it had calls. Every unit must
compile without an error, every block must pass the tests' block decoder,
and the --jobs block file must be the one-process file byte for byte.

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


class Timing:
    """The best of five runs: its wall and CPU seconds, the peak RSS in MB of
    all five and the captured output."""
    def __init__(self, wall, user, system, rss, out):
        self.wall, self.user, self.system, self.rss, self.out = wall, user, system, rss, out

    def figures(self, lines, source_bytes, written):
        return ("%.1f ms, %.0f k lines/s, %.1f MB/s, %d bytes written, CPU %.2f s user + %.2f s system, "
                "peak RSS %.1f MB (largest single process)" % (
                    self.wall * 1000, lines / self.wall / 1e3, source_bytes / self.wall / 1e6, written, self.user,
                    self.system, self.rss))


def best_of_five(command, cwd=None):
    """The peak and CPU times come from GNU time: a child forked from this
    script starts with the script's own resident size, which would hide the
    command's. GNU time's %M is the largest resident size of any single
    process it waited for, and %U %S add up the children's."""
    best, peak = None, 0.0
    with tempfile.NamedTemporaryFile(mode="r") as measured:
        for _ in range(5):
            start = time.perf_counter()
            process = subprocess.Popen(["/usr/bin/time", "-f", "%M %U %S", "-o", measured.name] + command, cwd=cwd,
                                       stdout=subprocess.PIPE)
            out = process.stdout.read()
            status = process.wait()
            elapsed = time.perf_counter() - start
            if status != 0:
                sys.exit("%s failed:\n%s" % (command[0], out.decode(errors="replace")))
            measured.seek(0)
            rss, user, system = measured.read().split()[-3:]
            peak = max(peak, int(rss) / 1024.0)
            if best is None or elapsed < best.wall:
                best = Timing(elapsed, float(user), float(system), 0.0, out)
    best.rss = peak
    return best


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
    jobs = min(8, len(os.sched_getaffinity(0)))
    with tempfile.TemporaryDirectory() as out:
        units = generate_sources.write_units(out, lines)
        lua = os.path.join(out, "source.lua")
        source_bytes = sum(os.path.getsize(u) for u in units)
        runs = []
        for options in ([], ["--jobs", str(jobs)]):
            blocks = os.path.join(out, "blocks%s.blk" % "".join(options))
            host = [os.path.join(build, "bin", "razora-vm"), "--lib", os.path.join(build, "lib")] + options + [
                "--compile", "--output", blocks] + [os.path.relpath(u, out) for u in units]
            timing = best_of_five(host, cwd=out)
            if timing.out:
                sys.exit("the units list errors:\n" + timing.out.decode(errors="replace")[:2000])
            runs.append((" ".join(["razora-vm --compile"] + options), timing, open(blocks, "rb").read()))
        one_process = runs[0][2]
        if runs[1][2] != one_process:
            sys.exit("the --jobs %d block file differs from the one-process file" % jobs)
        written = split_blocks(one_process)
        if len(written) != len(units):
            sys.exit("%d blocks for %d units" % (len(written), len(units)))
        for n, block in enumerate(written):
            try:
                decode_code_block.decode(block, True)
            except decode_code_block.Fault as fault:
                sys.exit("block %d: %s" % (n, fault))
        print("== %d lines in %d units, %.1f MB of source" % (lines, len(units), source_bytes / 1e6))
        for name, timing, _ in runs:
            print("%s: %s" % (name, timing.figures(lines, source_bytes, len(one_process))))
        print("  every block decodes (%d blocks); the --jobs %d file is the one-process file byte for byte" % (
            len(written), jobs))
        for flags in (["-o"], ["-s", "-o"]):
            target = os.path.join(out, "lua.out")
            timing = best_of_five(["luac5.4"] + flags + [target, lua])
            print("luac5.4 %s: %s" % (" ".join(flags), timing.figures(lines, os.path.getsize(lua),
                                                                       os.path.getsize(target))))
            for name, quenlo, _ in runs:
                print("  %s time / luac time: %.2f" % (name, quenlo.wall / timing.wall))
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
        luac = best_of_five(["luac5.4", "-p", lua])
        best, lua_rss = luac.wall, luac.rss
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
