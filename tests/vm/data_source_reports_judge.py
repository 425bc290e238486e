"""Judges the main job's data-source reports: each text page (UTF-16LE,
read with codecs) must list, under its title, the rows Python's sqlite3
reads from the sample data file with the same SQL and parameters, or the
lines of the text file the listing reads.

usage: data_source_reports_judge.py ROOT   (prints "ok" or what differs)
"""
import codecs
import re
import sqlite3
import sys

root = sys.argv[1]
db = sqlite3.connect(root + "/Razora/Donnees.db")


def printed(name, title):
    with codecs.open(root + "/Etats/" + name, encoding="utf-16-le") as page:
        lines = [line.strip() for line in page.read().splitlines() if line.strip()]
    assert lines and lines[0] == title, (name, lines[:1])
    return [re.split(r"\s{2,}", line) for line in lines[1:]]


def same(name, rows, expected):
    got = [tuple(row) for row in rows]
    want = [tuple(str(cell) for cell in row) for row in expected]
    if got != want:
        print(name, "printed", got, "expected", want)
        return False
    return True


def numbers(rows):
    return [(int(n), nom, float(solde)) for n, nom, solde in rows]


soldes = db.execute("SELECT NUMCLI, NOM, SOLDE FROM CLIENT WHERE SOLDE BETWEEN ? AND ? ORDER BY SOLDE DESC",
                    ("0", "1000")).fetchall()
ok = numbers(printed("soldes.TXT", "Clients par solde")) == [(n, nom, float(s)) for n, nom, s in soldes]
if not ok:
    print("soldes.TXT", printed("soldes.TXT", "Clients par solde"), "expected", soldes)
bornes = db.execute("SELECT NUMCLI, NOM, VILLE FROM CLIENT WHERE NOM >= ? COLLATE NOCASE AND NOM <= ? COLLATE NOCASE "
                    "ORDER BY VILLE DESC, NUMCLI", ("D", "M")).fetchall()
ok = same("bornes.TXT", printed("bornes.TXT", "Clients entre deux noms"), bornes) and ok
with codecs.open(root + "/Razora/villes.txt", encoding="utf-16-le") as source:
    towns = [line.split(";") for line in source.read().splitlines()]
ok = same("villes.TXT", printed("villes.TXT", "Villes"), towns) and ok
print("ok" if ok else "differs")
