"""Judges the sample cross-table report (vm/samples/croise.report) printed
by the VM host to ROOT/Etats/croise.pdf.

usage: cross_table_sample_judge.py ROOT

sqlite3 runs the report's query VENTES_MOIS on ROOT/Razora/Donnees.db and
pivots it: a row per region in the query's order, a column per month in
the order the months first come, each region's total, each month's total
and the grand total. pdftotext -layout reads the page: the heading line
(Région, the months, Total), a line per region, the total line. A figure
belongs to the heading whose left edge is nearest its own; a month
without a figure is an empty cell. Prints
"ok: R regions by M months", or what differs.
"""
import os
import sqlite3
import subprocess
import sys


def pivot(database):
    db = sqlite3.connect(database)
    sql = db.execute("SELECT sql FROM nx_query WHERE name = 'VENTES_MOIS'").fetchone()[0]
    rows, months = [], []
    for region, month, amount in db.execute(sql):
        if month not in months:
            months.append(month)
        if not rows or rows[-1][0] != region:
            rows.append((region, {}))
        rows[-1][1][month] = amount
    return rows, months


def number(text):
    return float(text.replace("\u00a0", "").replace(" ", "").replace(",", "."))


def read_page(pdf):
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True, text=True).stdout
    lines = [line for line in text.splitlines() if line.strip()]
    heading = next(i for i, line in enumerate(lines) if line.split()[0] == "Région")
    return lines[heading], lines[heading + 1:]


def tokens(line):
    """(text, left edge) of each word of the line."""
    out, at = [], 0
    for word in line.split():
        at = line.index(word, at)
        out.append((word, at))
        at += len(word)
    return out


def main():
    root = sys.argv[1]
    rows, months = pivot(os.path.join(root, "Razora", "Donnees.db"))
    heading, body = read_page(os.path.join(root, "Etats", "croise.pdf"))
    titles = tokens(heading)
    shown = [t for t, _ in titles]
    problems = []
    if shown != ["Région"] + months + ["Total"]:
        problems.append("headings %s, expected %s" % (shown, ["Région"] + months + ["Total"]))
    edges = [edge for _, edge in titles[1:]]
    expected = [(region, {m: float(cells[m]) for m in cells}, float(sum(cells.values()))) for region, cells in rows]
    totals = {m: float(sum(cells.get(m, 0) for _, cells in rows)) for m in months}
    expected.append(("Total", totals, float(sum(totals.values()))))
    if len(body) < len(expected):
        problems.append("%d lines below the headings, expected %d" % (len(body), len(expected)))
    for line, (label, cells, total) in zip(body, expected):
        words = tokens(line)
        if not words or words[0][0] != label:
            problems.append("line %r, expected the row %s" % (line, label))
            continue
        read = {}
        for word, edge in words[1:]:
            column = min(range(len(edges)), key=lambda i: abs(edges[i] - edge))
            read[(months + ["Total"])[column]] = number(word)
        want = dict(cells, Total=total)
        if read != want:
            problems.append("row %s: %s, expected %s" % (label, read, want))
    if problems:
        print("\n".join(problems))
        sys.exit(1)
    print("ok: %d regions by %d months" % (len(rows), len(months)))


main()
