"""Judges the sample client list report printed by the VM host to the
text-file destination, line by line: the texts on each line in column
order.

  make ROOT FOLDER COUNT   the data file ROOT/Razora/Donnees.db with the
                           sample's schema and COUNT clients, and in FOLDER
                           one report a flag word (list_F.report, from the
                           sample liste.report with a start and an end
                           block) and the calls that print each to
                           \\Etats\\list_F.txt
  check ROOT FLAGS...      every printed file against what sqlite3 reads
                           and where the model puts each element
  documents ROOT PDF HTML  the sample list as the main job prints it to a
                           PDF file and an HTML page under ROOT: the lines
                           pdftotext reads and the HTML page's lines (its
                           texts by page and top) are the page header, one
                           row per client as sqlite3 reads them, and the
                           footer
  nested FOLDER OTHER [footer]
                           in FOLDER the report EXTERNE (the sample list
                           with a start block whose after-print event
                           prints the report OTHER, or whose page footer's
                           does), the plain report INTERNE of one body
                           line, and the calls that print EXTERNE to
                           \\nested.txt

The model: the device's page is 297 mm less 10 mm margins, so the body is
277 mm; the text page has 66 lines of 4.5 mm; an element at Y mm from the paper's top is on line round(Y / 4.5). The
page header (16 mm) opens every page, the footer (8 mm) is kept at the
bottom of the body, a body row is 6 mm and goes to the next page when it
does not fit above the footer; the start block (8 mm) sits under the page
header, or above it with flag 1; the end block (8 mm) sits directly above
the footer on the last page, at the very bottom below the footer with flag
2 (after the last footer: alone on a page without footer when it does not
fit on the last one), or right after the last row with flag 4."""
import os
import re
import sqlite3
import subprocess
import sys
from html.parser import HTMLParser

TOP = 10.0
BODY = 277.0
LINE = 4.5
LINES_PER_PAGE = 66
HEADER, FOOTER, ROW, START, END = 16.0, 8.0, 6.0, 8.0, 8.0
COLUMNS = {"NUMCLI": 0.0, "NOM": 25.0, "VILLE": 100.0, "SOLDE": 155.0}
CITIES = ["Paris", "Lyon", "Nantes", "Lille", "Brest", "Rennes", "Tours", "Nice"]

SOURCE = os.environ.get("RAZORA_SOURCE", ".")


def schema():
    text = open(os.path.join(SOURCE, "vm/samples/donnees.sql"), encoding="utf-8").read()
    return text[:text.index("INSERT INTO CLIENT")]


def make(root, folder, count):
    os.makedirs(os.path.join(root, "Razora"), exist_ok=True)
    path = os.path.join(root, "Razora", "Donnees.db")
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.executescript(schema())
    rows = [(n, "Client%04d" % ((n * 37) % count), CITIES[n % len(CITIES)], (n * 125 - 3000) / 4.0)
            for n in range(1, count + 1)]
    db.executemany("INSERT INTO CLIENT VALUES (?, ?, ?, ?)", rows)
    db.commit()
    sample = open(os.path.join(SOURCE, "vm/samples/liste.report"), encoding="utf-8").read()
    ends = ('\nblock "Debut"\nuniqueId 0x2040\ntype 1\nrect 0 8 0 190\n\ncontrol DEBUT\nuniqueId 0x2041\n'
            'type 14\nfont "Arial" 10 400\nrect 0 8 0 190\ncaption "Debut de liste"\n'
            '\nblock "Fin"\nuniqueId 0x2050\ntype 12\nrect 0 8 0 190\n\ncontrol FIN\nuniqueId 0x2051\n'
            'type 14\nfont "Arial" 10 400\nrect 0 8 0 190\ncaption "Fin de liste"\n')
    calls = []
    for flags in (0, 1, 2, 4):
        name = "LIST_%d" % flags
        text = sample.replace("report LISTE_CLIENTS\n", "report %s\nwordH1 %d\n" % (name, flags)) + ends
        with open(os.path.join(folder, "list_%d.report" % flags), "w", encoding="utf-8") as out:
            out.write(text)
        calls.append('iDestination(iFichier, "\\\\Etats\\\\list_%d.txt")' % flags)
        calls.append('iImprimeEtat("%s")' % name)
    with open(os.path.join(folder, "list.calls"), "w", encoding="utf-8") as out:
        out.write("\n".join(calls) + "\n")


INNER = """report INTERNE
uniqueId 0x3001
sourceKind 0
reportKind 1
pageHeight 297
pageWidth 210
leftMargin 10
rightMargin 10
topMargin 10
bottomMargin 10

block CORPS
uniqueId 0x3020
type 4
rect 0 8 0 190

control TEXTE
uniqueId 0x3021
type 14
font "Arial" 10 400
rect 0 8 0 190
caption "Ligne interne"
"""


def nested(folder, other, where="start"):
    sample = open(os.path.join(SOURCE, "vm/samples/liste.report"), encoding="utf-8").read()
    procedure = 'procedure 13\niImprimeEtat("%s")\nend\n' % other
    if where == "footer":
        sample = sample.replace("type 11\nrect 0 8 0 190\n", "type 11\nrect 0 8 0 190\n" + procedure)
    start = ('\nblock "Debut"\nuniqueId 0x2040\ntype 1\nrect 0 8 0 190\n%s'
             '\ncontrol DEBUT\nuniqueId 0x2041\ntype 14\nfont "Arial" 10 400\nrect 0 8 0 190\n'
             'caption "Debut externe"\n' % (procedure if where == "start" else ""))
    with open(os.path.join(folder, "externe.report"), "w", encoding="utf-8") as out:
        out.write(sample.replace("report LISTE_CLIENTS\n", "report EXTERNE\n") + start)
    with open(os.path.join(folder, "interne.report"), "w", encoding="utf-8") as out:
        out.write(INNER)
    with open(os.path.join(folder, "list.calls"), "w", encoding="utf-8") as out:
        out.write('iDestination(iFichier, "\\\\nested.txt")\niImprimeEtat("EXTERNE")\n')


def line_of(page, y):
    # Half a line rounds up, as the text grid rounds.
    return page * LINES_PER_PAGE + int(y / LINE + 0.5)


def solde(value):
    return "%.15g" % value


def model(rows, flags):
    """(line, column mm, text) of every element, in page order."""
    out = []
    page, y = 0, 0.0

    def header():
        out.append((line_of(page, TOP + y), 0.0, "Liste des clients"))
        for x, caption in zip(COLUMNS.values(), ("N\u00b0", "Nom", "Ville", "Solde")):
            out.append((line_of(page, TOP + y + 10), x, caption))

    def footer(top):
        out.append((line_of(page, TOP + top), 0.0, "Fin de page"))

    if flags & 1:
        out.append((line_of(page, TOP), 0.0, "Debut de liste"))
        y = START
        header()
        y += HEADER
    else:
        header()
        y = HEADER
        out.append((line_of(page, TOP + y), 0.0, "Debut de liste"))
        y += START
    for row in rows:
        if y + ROW > BODY - FOOTER + 0.0001:
            footer(BODY - FOOTER)
            page, y = page + 1, 0.0
            header()
            y = HEADER
        for item, x in COLUMNS.items():
            value = row[item]
            out.append((line_of(page, TOP + y), x, solde(value) if item == "SOLDE" else str(value)))
        y += ROW
    if flags & 2:
        # The last footer is prepared before the end block: when the block
        # does not fit under it, it goes alone to a page of its own.
        if y + END > BODY - FOOTER + 0.0001:
            footer(BODY - FOOTER)
            page, y = page + 1, 0.0
            header()
        else:
            footer(BODY - END - FOOTER)
        out.append((line_of(page, TOP + BODY - END), 0.0, "Fin de liste"))
    elif flags & 4:
        if y + END > BODY - FOOTER + 0.0001:
            footer(BODY - FOOTER)
            page, y = page + 1, 0.0
            header()
            y = HEADER
        out.append((line_of(page, TOP + y), 0.0, "Fin de liste"))
        footer(BODY - FOOTER)
    else:
        if y + END > BODY - FOOTER + 0.0001:
            footer(BODY - FOOTER)
            page, y = page + 1, 0.0
            header()
        out.append((line_of(page, TOP + BODY - FOOTER - END), 0.0, "Fin de liste"))
        footer(BODY - FOOTER)
    return out, page + 1


def check(root, flags_list):
    db = sqlite3.connect(os.path.join(root, "Razora", "Donnees.db"))
    db.row_factory = sqlite3.Row
    rows = db.execute("SELECT * FROM CLIENT ORDER BY NOM COLLATE NOCASE, rowid").fetchall()
    failures = 0
    for flags in flags_list:
        path = os.path.join(root, "Etats", "list_%d.TXT" % flags)
        lines = open(path, "rb").read().decode("utf-16-le").split("\r\n")
        expected, pages = model(rows, flags)
        if len(lines) != pages * LINES_PER_PAGE + 1:
            print("flags %d: %d lines, the model has %d pages" % (flags, len(lines), pages))
            failures += 1
        wanted = {}
        for line, x, text in sorted(expected, key=lambda e: (e[0], e[1])):
            wanted.setdefault(line, []).append(text)
        for number, line in enumerate(lines):
            got = " ".join(line.split())
            want = " ".join(wanted.get(number, []))
            if got != want:
                failures += 1
                if failures < 20:
                    print("flags %d: line %d holds %r, the model says %r" % (flags, number, got, want))
        print("flags %d: %d records on %d pages" % (flags, len(rows), pages))
    return failures


class PageTexts(HTMLParser):
    """Each positioned text of an HTML page: (page, top, left, text)."""

    def __init__(self):
        super().__init__()
        self.page, self.at, self.texts = 0, None, []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag != "div":
            return
        if attrs.get("class") == "page":
            self.page += 1
            return
        place = dict(re.findall(r"(top|left):([0-9.]+)in", attrs.get("style", "")))
        self.at = (self.page, float(place["top"]), float(place["left"])) if "top" in place else None

    def handle_data(self, data):
        if self.at and data.strip():
            self.texts.append(self.at + (data.strip(),))
            self.at = None


def documents(root, pdf, html):
    db = sqlite3.connect(os.path.join(root, "Razora", "Donnees.db"))
    rows = db.execute("SELECT NUMCLI, NOM, VILLE, SOLDE FROM CLIENT ORDER BY NOM COLLATE NOCASE, rowid").fetchall()
    expected = ["Liste des clients", "N\u00b0 Nom Ville Solde"]
    expected += ["%d %s %s %s" % (n, name, city, solde(amount)) for n, name, city, amount in rows]
    expected.append("Fin de page")
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    pdf_lines = [" ".join(line.split()) for line in text.splitlines() if line.strip()]
    parser = PageTexts()
    parser.feed(open(html, encoding="utf-8").read())
    lines = {}
    for page, top, left, piece in sorted(parser.texts):
        lines.setdefault((page, top), []).append(piece)
    html_lines = [" ".join(pieces) for _, pieces in sorted(lines.items())]
    failures = 0
    for name, got in (("pdf", pdf_lines), ("html", html_lines)):
        if got != expected:
            failures += 1
            print("%s: %r, sqlite3 and the model give %r" % (name, got, expected))
    print("%d records in both documents" % len(rows))
    return failures


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif sys.argv[1] == "documents":
        sys.exit(1 if documents(sys.argv[2], sys.argv[3], sys.argv[4]) else 0)
    elif sys.argv[1] == "nested":
        nested(*sys.argv[2:5])
    elif sys.argv[1] == "check":
        sys.exit(1 if check(sys.argv[2], [int(f) for f in sys.argv[3:]]) else 0)
