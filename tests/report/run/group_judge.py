"""The grouped sales report's judge: adds the table VENTE to a data file and
says, from sqlite3 alone, what the report prints for it.

  make PATH     adds VENTE (region, town, amount; one amount NULL)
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


def expect(path):
    db = sqlite3.connect(path)
    grand = db.execute("SELECT SUM(MONTANT) FROM VENTE").fetchone()[0]
    out = []
    for (region,) in db.execute("SELECT DISTINCT REGION FROM VENTE ORDER BY REGION").fetchall():
        out.append("G1 " + region)
        towns = db.execute("SELECT DISTINCT VILLE FROM VENTE WHERE REGION = ? ORDER BY VILLE", (region,)).fetchall()
        for (town,) in towns:
            out.append("G2 " + town)
            for (amount,) in db.execute("SELECT MONTANT FROM VENTE WHERE REGION = ? AND VILLE = ? ORDER BY rowid",
                                        (region, town)):
                share = 0 if amount is None else amount * 100 / grand
                out.append("B %s %s %s" % (town, french(amount or 0), french(share)))
            total, average, count, low, high = db.execute(
                "SELECT TOTAL(MONTANT), TOTAL(MONTANT) / COUNT(*), COUNT(*), MIN(MONTANT), max(MAX(MONTANT), 0) "
                "FROM VENTE WHERE REGION = ? AND VILLE = ?", (region, town)).fetchone()
            out.append("F2 %s %s %s %d %s %s" % (town, french(total), french(average), count, french(low),
                                                 french(high)))
        total, count = db.execute("SELECT TOTAL(MONTANT), COUNT(*) FROM VENTE WHERE REGION = ?", (region,)).fetchone()
        out.append("F1 %s %s %d" % (region, french(total), count))
    total, count = db.execute("SELECT TOTAL(MONTANT), COUNT(*) FROM VENTE").fetchone()
    out.append("E %s %d" % (french(total), count))
    sys.stdout.write("".join(line + "\n" for line in out))


if __name__ == "__main__":
    {"make": make, "expect": expect}[sys.argv[1]](sys.argv[2])
