"""Makes the sample project's files under a device root: the data file
\\Razora\\Donnees.db anew from donnees.sql and ventes_mois.sql, and the text file
\\Razora\\villes.txt, UTF-16LE, from villes.txt.

usage: make_sample_files.py ROOT
"""
import os
import sqlite3
import sys

here = os.path.dirname(os.path.abspath(__file__))
folder = os.path.join(sys.argv[1], "Razora")
os.makedirs(folder, exist_ok=True)
data = os.path.join(folder, "Donnees.db")
if os.path.exists(data):
    os.remove(data)
db = sqlite3.connect(data)
for script in ("donnees.sql", "ventes_mois.sql"):
    with open(os.path.join(here, script), encoding="utf-8") as sql:
        db.executescript(sql.read())
db.commit()
db.close()
with open(os.path.join(here, "villes.txt"), encoding="utf-8") as towns:
    text = towns.read()
with open(os.path.join(folder, "villes.txt"), "wb") as out:
    out.write(text.encode("utf-16-le"))
