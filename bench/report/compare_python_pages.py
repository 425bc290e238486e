#!/usr/bin/env python3
"""Times the sample client list report (vm/samples/liste.report: a page
header of a title and four column captions, a body of four data items, a
footer caption), fed by its read-data event from an SQLite data file of
10,000 and 100,000 rows and printed through the VM stand-in, the report
and the print components to the text-file destination, against a Python
writer that reads the same rows with sqlite3 and writes the same pages
from the column positions and the lines per page. The two files must be
equal. Prints records and pages per second and the peak memory of each.

    bench/report/compare_python_pages.py [BUILD_DIR]
"""
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
top = os.path.join(here, "..", "..")
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "build"))
host = os.path.join(build, "bin", "razora-vm")
SAMPLES = os.path.join(top, "vm", "samples")
COUNTS = (10_000, 100_000)
CITIES = ["Paris", "Lyon", "Nantes", "Lille", "Brest", "Rennes", "Tours", "Nice"]

# The text page of the report's A4 page: 66 lines of 4.5 mm, an element at
# Y mm from the paper's top on line round(Y / 4.5); the four columns start
# at these characters.
LINES_PER_PAGE, LINE = 66, 4.5
COLUMNS = (8, 26, 83, 125)
TOP, BODY, HEADER, FOOTER, ROW = 10.0, 277.0, 16.0, 8.0, 6.0
CAPTIONS = ("N\u00b0", "Nom", "Ville", "Solde")


def make_data(path, count):
    schema = open(os.path.join(SAMPLES, "donnees.sql"), encoding="utf-8").read()
    db = sqlite3.connect(path)
    db.executescript(schema[:schema.index("INSERT INTO CLIENT")])
    db.executemany("INSERT INTO CLIENT VALUES (?, ?, ?, ?)",
                   ((n, "Client%06d" % ((n * 37) % count), CITIES[n % len(CITIES)], (n * 125 - 3000) / 4.0)
                    for n in range(1, count + 1)))
    db.commit()
    db.close()


def line_of(y):
    return int((TOP + y) / LINE + 0.5)


def write_pages(data, out_path):
    """The Python side: the same rows in name order, the same pages."""
    db = sqlite3.connect(data)
    rows = db.execute("SELECT NUMCLI, NOM, VILLE, SOLDE FROM CLIENT ORDER BY NOM COLLATE NOCASE, rowid")
    header = {line_of(0): [(COLUMNS[0], "Liste des clients")], line_of(10): list(zip(COLUMNS, CAPTIONS))}
    footer_line = line_of(BODY - FOOTER)
    blank = "\r\n"

    def text_line(texts):
        line = ""
        for column, text in texts:
            line = line.ljust(column) + text
        return line + "\r\n"

    with open(out_path, "w", encoding="utf-16-le", newline="") as out:
        page, records, y = [], 0, HEADER

        def end_page():
            lines = [blank] * LINES_PER_PAGE
            for number, texts in header.items():
                lines[number] = text_line(texts)
            for number, line in page:
                lines[number] = line
            lines[footer_line] = text_line([(COLUMNS[0], "Fin de page")])
            out.write("".join(lines))

        pages = 0
        for numcli, nom, ville, solde in rows:
            if y + ROW > BODY - FOOTER + 0.0001:
                end_page()
                pages, page, y = pages + 1, [], HEADER
            page.append((line_of(y), text_line(zip(COLUMNS, (str(numcli), nom, ville, "%.15g" % solde)))))
            y += ROW
            records += 1
        end_page()
    return records, pages + 1


def run_measured(command, env=None):
    """Wall time and peak resident memory (MB) of one child."""
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    output = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode:
        sys.exit(f"{command[0]} failed ({child.returncode}):\n{output.decode(errors='replace')}")
    return elapsed, usage.ru_maxrss / 1024, output.decode(errors="replace")


def first_difference(a, b):
    left, right = a.decode("utf-16-le").split("\r\n"), b.decode("utf-16-le").split("\r\n")
    for number, (x, y) in enumerate(zip(left, right)):
        if x != y:
            return f"line {number}: report {x!r}, Python {y!r}"
    return f"report {len(left)} lines, Python {len(right)}"


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--write":
        records, pages = write_pages(sys.argv[2], sys.argv[3])
        print(records, pages)
        return
    if not os.access(host, os.X_OK):
        sys.exit(f"{host} is missing: build the target main_job")
    print(f"{'rows':>8} {'side':8} {'seconds':>8} {'records/s':>10} {'pages/s':>8} {'peak MB':>8}")
    failed = False
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "reports")
        os.makedirs(folder)
        with open(os.path.join(SAMPLES, "liste.report"), encoding="utf-8") as sample, \
             open(os.path.join(folder, "liste.report"), "w", encoding="utf-8") as copy:
            copy.write(sample.read())
        calls = os.path.join(folder, "liste.calls")
        with open(calls, "w", encoding="utf-8") as out:
            out.write('iDestination(iFichier, "\\\\Etats\\\\liste.txt")\niImprimeEtat("LISTE_CLIENTS")\n')
        # The host's start (loading the five components) without a report.
        idle = os.path.join(folder, "idle.calls")
        with open(idle, "w", encoding="utf-8") as out:
            out.write("iStatusImpressionEtat()\n")
        for count in COUNTS:
            root = os.path.join(work, f"root{count}")
            os.makedirs(os.path.join(root, "Razora"))
            data = os.path.join(root, "Razora", "Donnees.db")
            make_data(data, count)
            env = dict(os.environ, RAZORA_ROOT=root)
            start_up, _, _ = run_measured([host, "--lib", os.path.join(build, "lib"), idle], env)
            seconds, peak, output = run_measured([host, "--lib", os.path.join(build, "lib"), calls], env)
            if f"NbEnrLu {count}, NbEnrImprim\u00e9 {count}" not in output:
                sys.exit(f"the report did not print {count} records:\n{output}")
            written = os.path.join(root, "python.txt")
            py_seconds, py_peak, py_output = run_measured([sys.executable, __file__, "--write", data, written])
            records, pages = (int(v) for v in py_output.split())
            report = open(os.path.join(root, "Etats", "liste.TXT"), "rb").read()
            expected = open(written, "rb").read()
            net = seconds - start_up
            for side, s, mb in (("report", net, peak), ("python", py_seconds, py_peak)):
                print(f"{count:8} {side:8} {s:8.3f} {records / s:10.0f} {pages / s:8.0f} {mb:8.1f}")
            print(f"{count:8} {'ratio':8} {net / py_seconds:7.2f}x  (report vs Python; host start {start_up:.3f} s "
                  f"left out; {pages} pages)")
            if report != expected:
                failed = True
                print(f"{count:8} files differ: {first_difference(report, expected)}")
    load = open("/proc/loadavg").read().split()[:3]
    print("load " + " ".join(load))
    if failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
