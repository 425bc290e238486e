"""Judges the sample client file (vm/samples/dossier.report) printed by the
VM host to a PDF: the client list it holds in a kind-25 control, placed
where a model of the nested print puts each line, with the clients in the
order sqlite3 reads them by name.

  make ROOT FOLDER [COUNT]  the data file ROOT/Razora/Donnees.db from the
                     sample's data text (or with COUNT made-up clients), in
                     FOLDER the two sample reports and the calls that print
                     the list to \\Etats\\clients.pdf, then the file to
                     \\Etats\\dossier.pdf
  check ROOT         the PDF's words (pdftotext -bbox) against the model
  order ROOT         a list longer than a page: the file broken over pages,
                     every client once, in name order, before the closing line

The model: the page's top margin is 10 mm; the file's title is at the top
of its body, the control 10 mm below it. The list prints into the control
from its top: its page header (16 mm: title, then column captions 10 mm
below), one 6 mm row a client, its page footer (8 mm). The body grows by
what the list needs beyond the control's 30 mm, so the closing line, 5 mm
below the control, moves down as much."""
import os
import re
import shutil
import sqlite3
import subprocess
import sys

SOURCE = os.environ.get("RAZORA_SOURCE", ".")
MM = 72 / 25.4
MARGIN, CONTROL_TOP, CONTROL_HEIGHT, CLOSING = 10.0, 10.0, 30.0, 45.0
HEADER, CAPTIONS, ROW, FOOTER = 16.0, 10.0, 6.0, 8.0
NAME_COLUMN = 25.0


def make(root, folder, count=None):
    os.makedirs(os.path.join(root, "Razora"), exist_ok=True)
    path = os.path.join(root, "Razora", "Donnees.db")
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    data = open(os.path.join(SOURCE, "vm/samples/donnees.sql"), encoding="utf-8").read()
    if count is None:
        db.executescript(data)
    else:
        db.executescript(data[:data.index("INSERT INTO CLIENT")])
        db.executemany("INSERT INTO CLIENT VALUES (?, ?, ?, ?)",
                       [(n, "Client%04d" % ((n * 37) % count), "Paris", n * 1.5) for n in range(1, count + 1)])
    db.commit()
    for name in ("liste.report", "dossier.report"):
        shutil.copy(os.path.join(SOURCE, "vm/samples", name), folder)
    with open(os.path.join(folder, "dossier.calls"), "w", encoding="utf-8") as out:
        # After the list's own PDF, as in the main job: the second document
        # draws with the same faces.
        out.write('iDestination(iPDF, "\\\\Etats\\\\clients.pdf")\niImprimeEtat("LISTE_CLIENTS")\n'
                  'iDestination(iPDF, "\\\\Etats\\\\dossier.pdf")\niImprimeEtat("DOSSIER_CLIENTS")\n')


def words(pdf):
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, check=True).stdout
    pages = html.split("<page ")[1:]
    found = []
    for number, page in enumerate(pages, 1):
        for x, y, text in re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>', page):
            found.append((number, float(x) / MM, float(y) / MM, text))
    return found


def model(names):
    lines = [(MARGIN, MARGIN, "Dossier"), (MARGIN, MARGIN + CONTROL_TOP, "Liste")]
    lines.append((MARGIN, MARGIN + CONTROL_TOP + CAPTIONS, "N°"))
    top = MARGIN + CONTROL_TOP + HEADER
    for i, name in enumerate(names):
        lines.append((MARGIN + NAME_COLUMN, top + i * ROW, name))
    listed = HEADER + ROW * len(names) + FOOTER
    lines.append((MARGIN, top + ROW * len(names), "Fin"))
    growth = max(listed - CONTROL_HEIGHT, 0.0)
    lines.append((MARGIN, MARGIN + CLOSING + growth, "Fin"))
    return lines


def check(root):
    db = sqlite3.connect(os.path.join(root, "Razora", "Donnees.db"))
    names = [row[0] for row in db.execute("SELECT NOM FROM CLIENT ORDER BY NOM")]
    found = words(os.path.join(root, "Etats", "dossier.pdf"))
    faults = []
    if {page for page, _, _, _ in found} != {1}:
        faults.append("not one page: %s" % sorted({page for page, _, _, _ in found}))
    remaining = list(found)
    for x, y, text in model(names):
        match = next((w for w in remaining if w[3] == text and abs(w[1] - x) < 0.2 and abs(w[2] - y) < 0.2), None)
        if match is None:
            faults.append("%r not at x %.1f, y %.1f mm" % (text, x, y))
        else:
            remaining.remove(match)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def order(root):
    db = sqlite3.connect(os.path.join(root, "Razora", "Donnees.db"))
    names = [row[0] for row in db.execute("SELECT NOM FROM CLIENT ORDER BY NOM")]
    found = words(os.path.join(root, "Etats", "dossier.pdf"))
    printed = [text for _, _, _, text in found if text in names]
    faults = []
    if printed != names:
        faults.append("clients printed %s, sqlite3 reads %s" % (printed, names))
    if len({page for page, _, _, _ in found}) < 2:
        faults.append("the file was not broken over pages")
    texts = [text for _, _, _, text in found]
    if texts[-3:] != ["Fin", "du", "dossier"]:
        faults.append("the closing line is not last: %s" % texts[-4:])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3], int(sys.argv[4]) if len(sys.argv) > 4 else None)
        sys.exit(0)
    sys.exit(check(sys.argv[2]) if sys.argv[1] == "check" else order(sys.argv[2]))
