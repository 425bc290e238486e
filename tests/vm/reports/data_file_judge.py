"""Builds the data files the VM's database manager is tested on, and says
what Python's sqlite3 reads from them.

  make PATH                 the fixture: files CLIENT, COMMANDE, PRODUIT, their
                            description table and the project's queries
  browse PATH FILE KEY DIR  every record in the order of KEY ("-" the record
                            number), DIR "next" or "previous", one line each
  row PATH FILE ROWID       one record's line
  seek PATH FILE KEY VALUE  the line of the first record whose KEY is VALUE
  view PATH FILE KEY LOW HIGH  the records whose KEY lies between LOW and HIGH, in
                            key order, numbered from 1 as a view numbers them
  query PATH SQL [JSON]     the rows of a query run with the parameters of the
                            JSON list, numbered from 1: the values plain
                            (reals with 15 significant digits, blobs in hex)
  dump PATH                 the schema and every row, to see nothing changed

A record's line is its row id, then ITEM=VALUE for each item of the
description in order: integers and durations in decimal, currency as a
plain decimal, reals with 15 significant digits, texts, dates and times as
stored, binary strings in hex, NULL for a null value."""
import decimal
import json
import sqlite3
import struct
import sys

DESCRIPTION = [
    # file, item, type, size, kind, db_type, elements, key, key_options
    ("CLIENT", "NUMCLI", 8, 4, 0, 24, 1, 1, 0),
    ("CLIENT", "NOM", 18, 30, 2, 2, 1, 1, 1),
    ("CLIENT", "VILLE", 18, 20, 2, 2, 1, 0, 0),
    ("CLIENT", "SOLDE", 12, 8, 0, 10, 1, 0, 0),
    ("CLIENT", "ACTIF", 1, 1, 0, 1, 1, 0, 0),
    ("CLIENT", "NAISS", 24, 8, 0, 14, 1, 0, 0),
    ("CLIENT", "HEURE", 25, 9, 0, 15, 1, 0, 0),
    ("CLIENT", "MAJ", 26, 17, 0, 16, 1, 0, 0),
    ("CLIENT", "DUREE", 27, 8, 0, 17, 1, 0, 0),
    ("CLIENT", "MONTANT", 10, 10, 0, 11, 1, 0, 0),
    ("CLIENT", "GROS", 9, 8, 0, 9, 1, 0, 0),
    ("CLIENT", "NOTE", 18, 10, 2, 2, 3, 0, 0),
    ("CLIENT", "PHOTO", 28, 0, 0, 29, 1, 0, 0),
    ("CLIENT", 'SUR"NOM', 18, 10, 2, 2, 1, 0, 0),
    ("COMMANDE", "NUMCDE", 8, 4, 0, 24, 1, 1, 0),
    ("COMMANDE", "NUMCLI", 8, 4, 0, 24, 1, 1, 0),
    ("COMMANDE", "CODE", 18, 6, 2, 2, 1, 1, 0),
    ("PRODUIT", "CODE", 18, 6, 2, 2, 1, 1, 0),
    ("PRODUIT", "LIBELLE", 18, 30, 2, 2, 1, 0, 0),
] + [("TYPES", "T%d" % code, code, 8, 0, 0, 1, 0, 0) for code in (1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 17, 18, 19)]

# One row a case of the script types; values beyond an integer's width
# wrap, as the VM's conversions do.
TYPE_CODES = (1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 17, 18, 19)
TYPE_ROWS = [
    (1, 200, 60000, 4000000000, -1, -100, -30000, -2 ** 31, -2 ** 63, 0.1, 1.0 / 3, 7, -7, "A", "texte", "cha\u00eene"),
    (0, 300, 70000, 2 ** 32 + 5, 5, 200, 40000, 2 ** 31, 2 ** 63 - 1, 3.4e38, -2.5e-300, -1, 1, "AB", "", ""),
    (None,) * 16,
]

CLIENTS = [
    # NUMCLI NOM VILLE SOLDE ACTIF NAISS HEURE MAJ DUREE MONTANT GROS NOTE1-3 PHOTO SURNOM
    (3, "Dupont", "Lyon", 1234.5, 1, "19800412", "083000000", "20240101123000000", 90000, "12.5",
     9007199254740993, "a", "b", "c", b"\x89PNG\x00\x01", "Jo"),
    (1, "martin", "Paris", -0.25, 0, "19751231", "235959999", "20231231235959999", 0, "-3.75",
     -5, "x", None, "z", None, None),
    (7, "Martin", "Nantes", None, 1, None, None, None, None, None, None, None, None, None, b"", "Max"),
    (2, "dupont", "Lille", 0.0, 1, "20000229", "120000000", "20000229120000000", 3600000, "0",
     0, "", "", "", b"\x00", "D"),
    (5, None, "Brest", 99.75, 0, "19991231", "000000001", "19991231000000001", 1, "1000000.01",
     1 << 40, "n", "o", "p", b"\xff\xfe", ""),
    (4, "H\u00e9lo\u00efse", "Rennes", 3.125, 1, "19900101", "101010100", "19900101101010100", 86400000,
     "7.125", 42, "\u00e9t\u00e9", "hiver", "", b"abc", "\u00c9lo"),
    (6, "Zola", "Paris", 1e-3, 1, "18400402", "060606060", "18400402060606060", 123456789, "-0.5",
     -(1 << 50), "1", "2", "3", b"z", "Z"),
]

COMMANDES = [(10, 3, "P1"), (11, 1, "P2"), (12, 3, "P3"), (13, 7, "P9")]

QUERIES = [
    ("CLIENTS_VILLE", "SELECT NUMCLI, NOM, SOLDE FROM CLIENT WHERE VILLE = ?1 ORDER BY NUMCLI"),
    ("SOLDES", "SELECT NOM, SOLDE * 2 AS DOUBLE, VILLE, PHOTO FROM CLIENT WHERE SOLDE BETWEEN ?1 AND ?2 "
               "ORDER BY SOLDE DESC"),
    ("VILLES", "SELECT VILLE, NUMCLI FROM CLIENT ORDER BY rowid"),
    ("ECRIT", "DELETE FROM CLIENT"),
]
PRODUITS = [("P1", "Pommes"), ("P2", "Poires"), ("P3", "Prunes")]


def make(path):
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE nx_description (file TEXT NOT NULL, item TEXT NOT NULL, type INTEGER NOT NULL, "
               "size INTEGER NOT NULL, kind INTEGER NOT NULL DEFAULT 0, db_type INTEGER NOT NULL DEFAULT 0, "
               "elements INTEGER NOT NULL DEFAULT 1, key INTEGER NOT NULL DEFAULT 0, "
               "key_options INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (file, item))")
    db.executemany("INSERT INTO nx_description VALUES (?,?,?,?,?,?,?,?,?)", DESCRIPTION)
    db.execute('CREATE TABLE CLIENT (NUMCLI INTEGER, NOM TEXT, VILLE TEXT, SOLDE REAL, ACTIF INTEGER, '
               'NAISS TEXT, HEURE TEXT, MAJ TEXT, DUREE INTEGER, MONTANT TEXT, GROS INTEGER, '
               '"NOTE[1]" TEXT, "NOTE[2]" TEXT, "NOTE[3]" TEXT, PHOTO BLOB, "SUR""NOM" TEXT)')
    db.execute("CREATE INDEX client_numcli ON CLIENT (NUMCLI)")
    db.execute("CREATE INDEX client_nom ON CLIENT (NOM COLLATE NOCASE)")
    db.executemany("INSERT INTO CLIENT VALUES (%s)" % ",".join("?" * 16), CLIENTS)
    db.execute("CREATE TABLE COMMANDE (NUMCDE INTEGER, NUMCLI INTEGER REFERENCES CLIENT (NUMCLI), "
               "CODE TEXT REFERENCES PRODUIT (CODE))")
    db.execute("CREATE INDEX commande_numcli ON COMMANDE (NUMCLI)")
    db.executemany("INSERT INTO COMMANDE VALUES (?,?,?)", COMMANDES)
    db.execute("CREATE TABLE PRODUIT (CODE TEXT, LIBELLE TEXT)")
    db.execute("CREATE INDEX produit_code ON PRODUIT (CODE)")
    db.executemany("INSERT INTO PRODUIT VALUES (?,?)", PRODUITS)
    db.execute("CREATE TABLE nx_query (name TEXT PRIMARY KEY, sql TEXT NOT NULL)")
    db.executemany("INSERT INTO nx_query VALUES (?,?)", QUERIES)
    db.execute("CREATE TABLE TYPES (%s)" % ", ".join("T%d" % code for code in TYPE_CODES))
    db.executemany("INSERT INTO TYPES VALUES (%s)" % ",".join("?" * len(TYPE_CODES)), TYPE_ROWS)
    db.commit()


WIDTHS = {2: (8, False), 3: (16, False), 4: (32, False), 5: (64, False), 6: (8, True), 7: (16, True),
          8: (32, True), 9: (64, True), 14: (32, True), 15: (32, True)}


def wrapped(value, kind):
    bits, signed = WIDTHS[kind]
    value &= (1 << bits) - 1
    if signed and value >> (bits - 1):
        value -= 1 << bits
    return value


def quoted(name):
    return '"' + name.replace('"', '""') + '"'


def text_of(value, kind):
    if value is None:
        return "NULL"
    if kind == 1:
        return "1" if value else "0"
    if kind in WIDTHS:
        return str(wrapped(int(value), kind))
    if kind == 27:
        return str(int(value))
    if kind == 10:
        return format(decimal.Decimal(value).normalize(), "f")
    if kind == 11:
        return "%.15g" % struct.unpack("<f", struct.pack("<f", value))[0]
    if kind == 12:
        return "%.15g" % value
    if kind == 17:
        return value[:1]
    if kind == 28:
        return bytes(value).hex()
    return str(value)


def items(db, file):
    rows = db.execute("SELECT item, type, elements FROM nx_description WHERE file = ? ORDER BY rowid", (file,))
    columns = []
    for item, kind, elements in rows:
        if elements > 1:
            columns += [(item, "%s[%d]" % (item, i), kind) for i in range(1, elements + 1)]
        else:
            columns.append((item, item, kind))
    return columns


def line(db, file, rowid):
    columns = items(db, file)
    values = db.execute("SELECT %s FROM %s WHERE rowid = ?" % (",".join(quoted(c) for _, c, _ in columns),
                                                              quoted(file)), (rowid,)).fetchone()
    return "%d|%s" % (rowid, "|".join("%s=%s" % (c, text_of(v, k)) for (_, c, k), v in zip(columns, values)))


def collated(db, file, key):
    options = db.execute("SELECT key_options FROM nx_description WHERE file = ? AND item = ?", (file, key)).fetchone()
    return quoted(key) + (" COLLATE NOCASE" if options and options[0] & 1 else "")


def plain(value):
    if value is None:
        return "NULL"
    if isinstance(value, float):
        return "%.15g" % value
    if isinstance(value, bytes):
        return value.hex()
    return str(value)


def main():
    command, path = sys.argv[1], sys.argv[2]
    if command == "make":
        return make(path)
    db = sqlite3.connect(path)
    out = []
    if command == "browse":
        file, key, direction = sys.argv[3:6]
        order = "rowid" if key == "-" else collated(db, file, key) + ", rowid"
        if direction == "previous":
            order = ", ".join(part + " DESC" for part in order.split(", "))
        out = [line(db, file, r) for (r,) in db.execute("SELECT rowid FROM %s ORDER BY %s" % (quoted(file), order))]
    elif command == "row":
        out = [line(db, sys.argv[3], int(sys.argv[4]))]
    elif command == "seek":
        file, key, value = sys.argv[3:6]
        found = db.execute("SELECT rowid FROM %s WHERE %s = ? ORDER BY rowid LIMIT 1"
                           % (quoted(file), collated(db, file, key)), (value,)).fetchone()
        out = [line(db, file, found[0]) if found else "none"]
    elif command == "view":
        file, key, low, high = sys.argv[3:7]
        k = collated(db, file, key)
        rows = db.execute("SELECT rowid FROM %s WHERE %s >= ? AND %s <= ? ORDER BY %s, rowid"
                          % (quoted(file), k, k, k), (low, high)).fetchall()
        out = ["%d|%s" % (n, line(db, file, r).split("|", 1)[1]) for n, (r,) in enumerate(rows, 1)]
    elif command == "query":
        parameters = json.loads(sys.argv[4]) if len(sys.argv) > 4 else []
        out = ["%d|%s" % (n, "|".join(plain(v) for v in row))
               for n, row in enumerate(db.execute(sys.argv[3], parameters), 1)]
    elif command == "dump":
        out = [repr(r) for r in db.execute("SELECT type, name, sql FROM sqlite_master ORDER BY name")]
        for (name,) in db.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"):
            out += [repr(r) for r in db.execute("SELECT rowid, * FROM %s ORDER BY rowid" % quoted(name))]
    sys.stdout.write("".join(o + "\n" for o in out))


if __name__ == "__main__":
    main()
