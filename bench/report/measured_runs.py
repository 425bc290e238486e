"""What the report benchmarks share: a child run timed with its peak
memory, the first difference between the report's text file and the
Python writer's, and the run of both sides over data files of given
sizes."""
import os
import subprocess
import sys
import tempfile
import time


def run_measured(command, env=None):
    """Wall time and peak resident memory (MB) of one child. The peak comes
    from GNU time: a child forked from this script starts with the script's
    own resident size (the data just written), which would hide its own."""
    with tempfile.NamedTemporaryFile(mode="r") as peak:
        start = time.perf_counter()
        child = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", peak.name] + command, env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        output = child.stdout.read()
        status = child.wait()
        elapsed = time.perf_counter() - start
        if status:
            sys.exit(f"{command[0]} failed ({status}):\n{output.decode(errors='replace')}")
        peak.seek(0)
        return elapsed, int(peak.read().split()[-1]) / 1024, output.decode(errors="replace")


def first_difference(a, b):
    left, right = a.decode("utf-16-le").split("\r\n"), b.decode("utf-16-le").split("\r\n")
    for number, (x, y) in enumerate(zip(left, right)):
        if x != y:
            return f"line {number}: report {x!r}, Python {y!r}"
    return f"report {len(left)} lines, Python {len(right)}"


def compare(script, build, name, report_text, counts, make_data):
    """For each count: the data file made by `make_data` (path, count), the
    report NAME (its text form) printed by the VM stand-in to the text-file
    destination, then `script --write DATA OUT` (the Python writer); both
    timed, their files compared. Exits 1 when they differ."""
    host = os.path.join(build, "bin", "razora-vm")
    if not os.access(host, os.X_OK):
        sys.exit(f"{host} is missing: build the target main_job")
    lib = os.path.join(build, "lib")
    print(f"{'rows':>8} {'side':8} {'seconds':>8} {'records/s':>10} {'pages/s':>8} {'peak MB':>8}")
    failed = False
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "reports")
        os.makedirs(folder)
        with open(os.path.join(folder, name.lower() + ".report"), "w", encoding="utf-8") as out:
            out.write(report_text)
        calls = os.path.join(folder, "report.calls")
        with open(calls, "w", encoding="utf-8") as out:
            out.write(f'iDestination(iFichier, "\\\\Etats\\\\report.txt")\niImprimeEtat("{name}")\n')
        # The host's start (loading the five components) without a report.
        idle = os.path.join(folder, "idle.calls")
        with open(idle, "w", encoding="utf-8") as out:
            out.write("iStatusImpressionEtat()\n")
        for count in counts:
            root = os.path.join(work, f"root{count}")
            os.makedirs(os.path.join(root, "Razora"))
            data = os.path.join(root, "Razora", "Donnees.db")
            make_data(data, count)
            env = dict(os.environ, RAZORA_ROOT=root)
            start_up, _, _ = run_measured([host, "--lib", lib, idle], env)
            seconds, peak, output = run_measured([host, "--lib", lib, calls], env)
            if f"NbEnrLu {count}, NbEnrImprim\u00e9 {count}" not in output:
                sys.exit(f"the report did not print {count} records:\n{output}")
            written = os.path.join(root, "python.txt")
            py_seconds, py_peak, py_output = run_measured([sys.executable, script, "--write", data, written])
            records, pages = (int(v) for v in py_output.split())
            report = open(os.path.join(root, "Etats", "report.TXT"), "rb").read()
            expected = open(written, "rb").read()
            net = seconds - start_up
            for side, s, mb in (("report", net, peak), ("python", py_seconds, py_peak)):
                print(f"{count:8} {side:8} {s:8.3f} {records / s:10.0f} {pages / s:8.0f} {mb:8.1f}")
            print(f"{count:8} {'ratio':8} {net / py_seconds:7.2f}x  (report vs Python; host start {start_up:.3f} s "
                  f"left out; {pages} pages)")
            if report != expected:
                failed = True
                print(f"{count:8} files differ: {first_difference(report, expected)}")
    print("load " + " ".join(open("/proc/loadavg").read().split()[:3]))
    if failed:
        sys.exit(1)


def main(script, build, name, report_text, counts, make_data, write_pages):
    """The benchmark, or with "--write DATA OUT" the Python writer's side
    (`write_pages` answers the records and pages written)."""
    if len(sys.argv) > 2 and sys.argv[1] == "--write":
        print(*write_pages(sys.argv[2], sys.argv[3]))
        return
    compare(script, build, name, report_text(), counts, make_data)
