"""Judges the label sheet and the client table that the main job prints
as PDF files, against what Python's sqlite3 reads from the data file and
a model of the sheet written from the label rules and the page flow.

  labels ROOT PDF   each client's name and town, in name order, lie in its
                    label's rectangle on its page (pdftotext -bbox), the
                    first label in the third position of the sheet
  table ROOT PDF    each page holding rows begins, under the page header,
                    with the column header; the rows are the clients in
                    name order

The label model: a label is 60 x 30 mm; 3 across, 5 mm apart; the first
2 positions are skipped (the script's NumEtiquetteDeDépart = 3); the page
flow moves down a label's height and the 4 mm top offset after the last
label of a row; a row begins a new page when its labels do not fit in
what is left of the 277 mm body (less than 0.1 mm left holds nothing).
The paper's margins are 10 mm."""
import os
import sqlite3
import subprocess
import sys
from html.parser import HTMLParser

MARGIN = 10.0
BODY = 277.0
WIDTH, HEIGHT, GAP, OFFSET, ACROSS, SKIPPED = 60.0, 30.0, 5.0, 4.0, 3, 2
POINT = 25.4 / 72
TOLERANCE = 0.1


def clients(root):
    db = sqlite3.connect(os.path.join(root, "Razora", "Donnees.db"))
    return db.execute("SELECT NOM, VILLE FROM CLIENT ORDER BY NOM COLLATE NOCASE, rowid").fetchall()


class Words(HTMLParser):
    """The words of pdftotext -bbox, each with its page and box in mm."""

    def __init__(self):
        super().__init__()
        self.page = 0
        self.words = []
        self.box = None

    def handle_starttag(self, tag, attrs):
        if tag == "page":
            self.page += 1
        elif tag == "word":
            a = dict(attrs)
            self.box = [float(a[k]) * POINT for k in ("xmin", "ymin", "xmax", "ymax")]

    def handle_data(self, data):
        if self.box is not None:
            self.words.append((self.page, data, *self.box))
            self.box = None


def words(pdf):
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True).stdout
    parser = Words()
    parser.feed(out)
    return parser.words


def rows_per_page():
    rows = 0
    while BODY - rows * (HEIGHT + OFFSET) >= TOLERANCE and HEIGHT < BODY - rows * (HEIGHT + OFFSET) + TOLERANCE:
        rows += 1
    return rows


def label_rectangle(n):
    """The page and rectangle (left, top, right, bottom, mm) of the n-th label."""
    per_page = rows_per_page() * ACROSS
    row, column = (n % per_page) // ACROSS, n % ACROSS
    left = MARGIN + column * (WIDTH + GAP)
    top = MARGIN + row * (HEIGHT + OFFSET)
    return n // per_page + 1, (left, top, left + WIDTH, top + HEIGHT)


def labels(root, pdf):
    found = words(pdf)
    failures = []
    for n, (name, town) in enumerate(clients(root)):
        page, (left, top, right, bottom) = label_rectangle(n + SKIPPED)
        for text in (name, town):
            inside = [w for w in found if w[0] == page and w[1] == text and
                      w[2] >= left - TOLERANCE and w[4] <= right + TOLERANCE and
                      w[3] >= top - TOLERANCE and w[5] <= bottom + TOLERANCE]
            if not inside:
                failures.append("%s: not in label %d (page %d, %.1f %.1f %.1f %.1f)" %
                                (text, n + SKIPPED + 1, page, left, top, right, bottom))
    print("\n".join(failures) if failures else "%d labels in their rectangles" % len(clients(root)))


def table(root, pdf):
    lines = {}
    for page, text, _, top, _, _ in words(pdf):
        lines.setdefault((page, round(top, 1)), []).append(text)
    pages = {}
    for (page, _), texts in sorted(lines.items()):
        pages.setdefault(page, []).append(" ".join(texts))
    expected = ["%s %s" % row for row in clients(root)]
    rows, failures = [], []
    for page, texts in sorted(pages.items()):
        if texts[:2] != ["Tableau des clients", "Client Ville"]:
            failures.append("page %d begins with %s" % (page, texts[:2]))
        rows += texts[2:]
    if rows != expected:
        failures.append("rows %s, sqlite3 reads %s" % (rows, expected))
    print("\n".join(failures) if failures else "%d rows on %d pages, each under the column header" %
          (len(rows), len(pages)))


if __name__ == "__main__":
    {"labels": labels, "table": table}[sys.argv[1]](*sys.argv[2:])
