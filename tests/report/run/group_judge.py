"""The grouped sales report's judge: adds the table VENTE to a data file and
says, from sqlite3 alone, what the report prints for it.

  make PATH     adds VENTE (region, town, amount; one amount NULL)
  pages PATH H  each page of H mm, one layout a line: "page kind texts"
  expect PATH   the report's layouts in order, one a line:
                "G1 region", "G2 town", "B town amount share",
                "F2 town total average count minimum maximum",
                "F1 region total count", "E total count"
Amounts in the French form of the mask "999 999,99": a space between
thousands, a decimal comma, rounded half up; a record without an amount
shows 0,00 for it and for its share.
"""
import sqlite3
import sys
from decimal import Decimal, ROUND_HALF_UP

ROWS = [
    ("Nord", "Lille", 120.5), ("Nord", "Lille", 80.0), ("Nord", "Lille", None),
    ("Nord", "Roubaix", 42.25), ("Sud", "Marseille", 1300.0), ("Sud", "Marseille", 150.75),
    ("Sud", "Nice", 99.99), ("Sud", "Toulon", -20.0),
]
ORDER = "ORDER BY REGION, VILLE, rowid"


def french(value):
    d = Decimal(repr(float(value))).quantize(Decimal("0.01"), ROUND_HALF_UP)
    return f"{d:,.2f}".replace(",", " ").replace(".", ",")


def make(path):
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE VENTE (REGION TEXT, VILLE TEXT, MONTANT REAL)")
    db.executemany("INSERT INTO VENTE VALUES (?,?,?)", ROWS)
    db.commit()


def layouts(path):
    """The report's group, body and end layouts in order: (word, texts, amount fed)."""
    db = sqlite3.connect(path)
    grand = db.execute("SELECT SUM(MONTANT) FROM VENTE").fetchone()[0]
    for (region,) in db.execute("SELECT DISTINCT REGION FROM VENTE ORDER BY REGION").fetchall():
        yield "G1", region, None
        towns = db.execute("SELECT DISTINCT VILLE FROM VENTE WHERE REGION = ? ORDER BY VILLE", (region,)).fetchall()
        for (town,) in towns:
            yield "G2", town, None
            for (amount,) in db.execute("SELECT MONTANT FROM VENTE WHERE REGION = ? AND VILLE = ? ORDER BY rowid",
                                        (region, town)):
                share = 0 if amount is None else amount * 100 / grand
                yield "B", "%s %s %s" % (town, french(amount or 0), french(share)), amount or 0
            total, average, count, low, high = db.execute(
                "SELECT TOTAL(MONTANT), TOTAL(MONTANT) / COUNT(*), COUNT(*), MIN(MONTANT), max(MAX(MONTANT), 0) "
                "FROM VENTE WHERE REGION = ? AND VILLE = ?", (region, town)).fetchone()
            yield "F2", "%s %s %s %d %s %s" % (town, french(total), french(average), count, french(low),
                                               french(high)), None
        total, count = db.execute("SELECT TOTAL(MONTANT), COUNT(*) FROM VENTE WHERE REGION = ?", (region,)).fetchone()
        yield "F1", "%s %s %d" % (region, french(total), count), None
    total, count = db.execute("SELECT TOTAL(MONTANT), COUNT(*) FROM VENTE").fetchone()
    yield "E", "%s %d" % (french(total), count), None


def page_numbered(entries, page):
    """The end block shows the number of the page it lands on."""
    return [(word, texts + " %d" % page if word == "E" else texts) for word, texts in entries]


def expect(path):
    sys.stdout.write("".join("%s %s\n" % (word, texts) for word, texts, _ in layouts(path)))


KINDS = {"G1": 6, "G2": 6, "B": 4, "F2": 7, "F1": 7, "E": 12}
HEIGHTS = {"G1": 6, "G2": 6, "B": 5, "F2": 6, "F1": 6, "E": 6}
HEADER = FOOTER = 6
TOLERANCE = 0.1


def pages(path, page_height):
    """Each page: its header (page number), its layouts, its footer (page
    number and running total). A layout that does not fit ends the page;
    when a town header placed after the page's first layout is on it, the
    page ends before that header, which begins the next page with what
    follows it, and the footer shows the total as it was at that header;
    a town whose footer is placed has ended and moves no more."""
    body = page_height - FOOTER - HEADER
    out, page, total = [], 1, 0.0
    placed, space, repeat, saved = [], body, -1, 0.0

    def end_page(entries, shown):
        out.append("%d 2 %d" % (page, page))
        out.extend("%d %d %s" % (page, KINDS[word], texts) for word, texts in page_numbered(entries, page))
        out.append("%d 11 %d %s" % (page, page, french(shown)))

    for word, texts, amount in layouts(path):
        height = HEIGHTS[word]
        if space - height < -TOLERANCE:
            if repeat > 0:
                end_page(placed[:repeat], saved)
                placed = placed[repeat:]
            else:
                end_page(placed, total)
                placed = []
            page += 1
            space = body - sum(HEIGHTS[w] for w, _ in placed)
            repeat = -1
        if word == "G2":
            saved = total
            repeat = len(placed) if placed else -1
        if word == "F2":
            repeat = -1
        placed.append((word, texts))
        space -= height
        if amount is not None:
            total += amount
    end_page(placed, total)
    sys.stdout.write("".join(line + "\n" for line in out))


if __name__ == "__main__":
    if sys.argv[1] == "pages":
        pages(sys.argv[2], float(sys.argv[3]))
    else:
        {"make": make, "expect": expect}[sys.argv[1]](sys.argv[2])
