"""The record-set benchmark's other side: makes its data file (1,000,000
rows of T: a unique number NUM and a name NOM of ASCII letters, upper and
lower case, with many repeats), or reads the rows with Python's sqlite3 in
the order the report sorts them (NOM folded ascending, NUM descending).

usage: record_set_sort.py make PATH ROWS
       record_set_sort.py read PATH   (prints seconds, peak KiB, rows, checksum)
"""
import random
import resource
import sqlite3
import sys
import time


def checksum(numbers):
    total = 0
    for n in numbers:
        total = (total * 1000003 + n) % (1 << 61)
    return total


if sys.argv[1] == "make":
    rows = int(sys.argv[3])
    rng = random.Random(61)
    letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    names = ["".join(rng.choice(letters) for _ in range(rng.randint(3, 12))) for _ in range(rows // 20)]
    numbers = list(range(1, rows + 1))
    rng.shuffle(numbers)
    db = sqlite3.connect(sys.argv[2])
    db.execute("CREATE TABLE nx_description (file TEXT NOT NULL, item TEXT NOT NULL, type INTEGER NOT NULL, "
               "size INTEGER NOT NULL, kind INTEGER NOT NULL DEFAULT 0, db_type INTEGER NOT NULL DEFAULT 0, "
               "elements INTEGER NOT NULL DEFAULT 1, key INTEGER NOT NULL DEFAULT 0, "
               "key_options INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (file, item))")
    db.executemany("INSERT INTO nx_description (file, item, type, size, key, key_options) VALUES (?,?,?,?,?,?)",
                   [("T", "NUM", 8, 4, 1, 0), ("T", "NOM", 18, 30, 1, 1)])
    db.execute("CREATE TABLE T (NUM INTEGER, NOM TEXT)")
    db.executemany("INSERT INTO T VALUES (?, ?)", ((n, rng.choice(names)) for n in numbers))
    db.execute("CREATE INDEX t_num ON T (NUM)")
    db.execute("CREATE INDEX t_nom ON T (NOM COLLATE NOCASE)")
    db.commit()
else:
    start = time.perf_counter()
    db = sqlite3.connect(sys.argv[2])
    numbers = [n for (n, _) in db.execute("SELECT NUM, NOM FROM T ORDER BY NOM COLLATE NOCASE, NUM DESC")]
    elapsed = time.perf_counter() - start
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    print(f"{elapsed:.6f} {peak} {len(numbers)} {checksum(numbers)}")
