"""Judges the sample grouped sales report (vm/samples/ventes.report) printed
by the VM host to the text-file destination, line by line.

  make ROOT FOLDER   the data file ROOT/Razora/Donnees.db from the sample's
                     donnees.sql, and in FOLDER the report and the calls
                     that print it to \\Etats\\ventes.txt and to the PDF
                     file \\Etats\\ventes.pdf
  check ROOT         the text file against what sqlite3 computes and where
                     the page model puts each block
  check-pdf ROOT     the PDF file's pages, read by pdftotext -layout: on
                     each, the model's lines in order

The figures: per seller TOTAL(x); per town TOTAL(x), TOTAL(x) / COUNT(*),
COUNT(*), MIN(x) and max(MAX(x), 0); per region TOTAL(x) and COUNT(*); each
record's share x / SUM(x) * 100 over the file; in the French form of the
masks (a space between thousands, a decimal comma, rounded half up).

The page model: 297 mm paper less 10 mm margins, a 277 mm body; the text
page has 66 lines of 4.5 mm, an element at Y mm from the paper's top on
line round(Y / 4.5). The page header (9 mm) opens each page and shows its
number and the page count; the page footer (4.5 mm) sits at the bottom of
the body and shows the running total; every other block is 4.5 mm and
ends the page when it does not fit above the footer; the end block sits
directly above the last page's footer. A town header placed
after the first block of its page, whose town has not ended (its footer not
placed) when the page ends, begins the next page with everything after it,
and the footer before it shows the running total as it was at that header.
"""
import os
import sqlite3
import subprocess
import sys
from decimal import Decimal, ROUND_HALF_UP

SOURCE = os.environ.get("RAZORA_SOURCE", ".")
TOP, BODY, LINE, LINES_PER_PAGE = 10.0, 277.0, 4.5, 66
HEADER, FOOTER, BLOCK = 9.0, 4.5, 4.5
QUERY = "SELECT REGION, VILLE, VENDEUR, MONTANT FROM VENTE ORDER BY REGION, VILLE, VENDEUR, rowid"


def french(value):
    d = Decimal(repr(float(value))).quantize(Decimal("0.01"), ROUND_HALF_UP)
    return f"{d:,.2f}".replace(",", " ").replace(".", ",")


def make(root, folder):
    os.makedirs(os.path.join(root, "Razora"), exist_ok=True)
    db = sqlite3.connect(os.path.join(root, "Razora", "Donnees.db"))
    db.executescript(open(os.path.join(SOURCE, "vm/samples/donnees.sql"), encoding="utf-8").read())
    db.commit()
    report = open(os.path.join(SOURCE, "vm/samples/ventes.report"), encoding="utf-8").read()
    with open(os.path.join(folder, "ventes.report"), "w", encoding="utf-8") as out:
        out.write(report)
    with open(os.path.join(folder, "ventes.calls"), "w", encoding="utf-8") as out:
        out.write('iDestination(iFichier, "\\\\Etats\\\\ventes.txt")\niImprimeEtat("VENTES")\n'
                  'iDestination(iPDF, "\\\\Etats\\\\ventes.pdf")\niImprimeEtat("VENTES")\n')


def blocks(db):
    """Every block in print order: (word, text, amount fed)."""
    grand = db.execute("SELECT SUM(MONTANT) FROM VENTE").fetchone()[0]
    rows = db.execute(QUERY).fetchall()

    def figures(where, values):
        return db.execute("SELECT TOTAL(MONTANT), TOTAL(MONTANT) / COUNT(*), COUNT(*), MIN(MONTANT), "
                          "max(MAX(MONTANT), 0) FROM VENTE WHERE " + where, values).fetchone()

    for i, (region, town, seller, amount) in enumerate(rows):
        before = rows[i - 1] if i else (None, None, None, None)
        if region != before[0]:
            yield "G1", region, None
        if region != before[0] or town != before[1]:
            yield "G2", town, None
        if region != before[0] or town != before[1] or seller != before[2]:
            yield "G3", seller, None
        yield "B", "%s %s %s" % (seller, french(amount), french(amount / grand * 100)), amount
        after = rows[i + 1] if i + 1 < len(rows) else (None, None, None, None)
        if (region, town, seller) != after[:3]:
            total = figures("REGION = ? AND VILLE = ? AND VENDEUR = ?", (region, town, seller))[0]
            yield "F3", "Total vendeur " + french(total), None
        if (region, town) != after[:2]:
            total, average, count, low, high = figures("REGION = ? AND VILLE = ?", (region, town))
            yield "F2", "%s %s %s %d %s %s" % (town, french(total), french(average), count, french(low),
                                               french(high)), None
        if region != after[0]:
            total, _, count, _, _ = figures("REGION = ?", (region,))
            yield "F1", "%s %s %d" % (region, french(total), count), None
    total, count = db.execute("SELECT TOTAL(MONTANT), COUNT(*) FROM VENTE").fetchone()
    yield "E", "Total g\u00e9n\u00e9ral %s %d" % (french(total), count), None


def pages(db):
    """Each page: its blocks' texts from the top of the body, the running
    total its footer shows and whether a town header was cut to the next
    page."""
    space_for_blocks = BODY - HEADER - FOOTER
    out, placed, repeat, saved, total = [], [], -1, 0.0, 0.0
    for word, text, amount in blocks(db):
        if len(placed) * BLOCK + BLOCK > space_for_blocks + 0.1:
            cut = repeat if repeat > 0 else len(placed)
            out.append(([t for _, t in placed[:cut]], saved if repeat > 0 else total, repeat > 0))
            placed, repeat = placed[cut:], -1
        if word == "G2":
            saved, repeat = total, (len(placed) if placed else -1)
        if word == "F2":
            repeat = -1
        placed.append((word, text))
        if amount is not None:
            total += amount
    out.append(([t for _, t in placed], total, False))
    return out


def page_lines(texts, running, page, count):
    """A page's lines from its top: header, blocks (the end block last),
    footer."""
    return ["Ventes par r\u00e9gion Page %d / %d" % (page + 1, count)] + texts + ["Cumul " + french(running)]


def check_pdf(root):
    db = sqlite3.connect(os.path.join(root, "Razora", "Donnees.db"))
    model = pages(db)
    text = subprocess.run(["pdftotext", "-layout", os.path.join(root, "Etats", "ventes.pdf"), "-"],
                          capture_output=True, text=True, check=True).stdout
    printed = [[" ".join(line.split()) for line in page.split("\n") if line.strip()] for page in text.split("\f")]
    printed = [page for page in printed if page]
    failures = 0 if len(printed) == len(model) else 1
    if failures:
        print("%d pages, the model has %d" % (len(printed), len(model)))
    for page, ((texts, running, _), got) in enumerate(zip(model, printed)):
        want = [" ".join(line.split()) for line in page_lines(texts, running, page, len(model))]
        if got != want:
            failures += 1
            for n, (a, b) in enumerate(zip(got, want + [""] * len(got))):
                if a != b:
                    print("page %d line %d holds %r, the model says %r" % (page + 1, n, a, b))
                    break
    print("PDF: %d pages" % len(printed))
    return failures


def line_of(page, y):
    return page * LINES_PER_PAGE + int(Decimal(repr((TOP + y) / LINE)).quantize(Decimal("1"), ROUND_HALF_UP))


def check(root):
    db = sqlite3.connect(os.path.join(root, "Razora", "Donnees.db"))
    model = pages(db)
    wanted = {}
    for page, (texts, running, _) in enumerate(model):
        header, *blocks, footer = page_lines(texts, running, page, len(model))
        wanted[line_of(page, 0)] = header
        for n, text in enumerate(blocks):
            wanted[line_of(page, HEADER + n * BLOCK)] = text
        if page == len(model) - 1:
            del wanted[line_of(page, HEADER + (len(blocks) - 1) * BLOCK)]
            wanted[line_of(page, BODY - FOOTER - BLOCK)] = blocks[-1]
        wanted[line_of(page, BODY - FOOTER)] = footer
    lines = open(os.path.join(root, "Etats", "ventes.TXT"), "rb").read().decode("utf-16-le").split("\r\n")
    failures = 0
    if len(lines) != len(model) * LINES_PER_PAGE + 1:
        print("%d lines, the model has %d pages" % (len(lines), len(model)))
        failures += 1
    for number, line in enumerate(lines):
        got, want = " ".join(line.split()), " ".join(wanted.get(number, "").split())
        if got != want:
            failures += 1
            if failures < 20:
                print("line %d holds %r, the model says %r" % (number, got, want))
    print("%d records on %d pages, %d cut before a town header" % (
        db.execute("SELECT COUNT(*) FROM VENTE").fetchone()[0], len(model), sum(cut for _, _, cut in model)))
    return failures


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "check":
        sys.exit(1 if check(sys.argv[2]) else 0)
    elif sys.argv[1] == "check-pdf":
        sys.exit(1 if check_pdf(sys.argv[2]) else 0)
