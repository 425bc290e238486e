#!/usr/bin/env python3
"""Times a grouped report (three groups: region, town, seller; each group's
footer and the end block show the sum, the count and the average of the
amounts) over an SQLite data file of 100,000 and 1,000,000 sales, read
through a named query ordered by the group items and printed through the
VM stand-in, the report and the print components to the text-file
destination, against a Python writer that runs the same query with sqlite3
and writes the same pages from the column positions and the lines per
page. The two files must be equal. Prints records per second and the peak
memory of each side, and their ratio.

    bench/report/compare_python_groups.py [BUILD_DIR] [COUNT...]
"""
import os
import sqlite3
import sys

import measured_runs

here = os.path.dirname(os.path.abspath(__file__))
top = os.path.join(here, "..", "..")
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].isdigit() else os.path.join(top, "build"))
COUNTS = tuple(int(a) for a in sys.argv[1:] if a.isdigit()) or (100_000, 1_000_000)
REGIONS = ["Est", "Nord", "Ouest", "Sud"]
TOWNS = ["Brest", "Lille", "Lyon", "Metz", "Nantes", "Nice", "Paris", "Reims"]
SELLERS = ["Alain", "Berthe", "Claude", "Denise", "Emile", "Fanny", "Gaston", "Hortense"]
QUERY = "SELECT REGION, VILLE, VENDEUR, MONTANT FROM VENTE ORDER BY REGION, VILLE, VENDEUR, rowid"

# The text page of the report's A4 page: 66 lines of 4.5 mm, an element at
# Y mm from the paper's top on line round(Y / 4.5); elements at 0, 25, 100
# and 155 mm start at these characters.
LINES_PER_PAGE, LINE = 66, 4.5
COLUMNS = (8, 26, 83, 125)
TOP, BODY, HEADER, FOOTER, BLOCK = 10.0, 277.0, 16.0, 8.0, 6.0
X = (0, 25, 100, 155)
WIDTHS = (20, 70, 50, 35)


def report_text():
    """The report in the VM's text form: each block one line of controls."""
    out = ["report GROUPES", "uniqueId 0x4000", "sourceKind 1", "sourceName VENTES_GROUPEES", "reportKind 1",
           "pageHeight 297", "pageWidth 210", "leftMargin 10", "rightMargin 10", "topMargin 10", "bottomMargin 10"]
    number = [0x4000]

    def block(name, kind, height, *settings):
        number[0] += 1
        out.extend(["", "block " + name, "uniqueId 0x%x" % number[0], "type %d" % kind,
                    "rect 0 %g 0 190" % height, *settings])

    def control(name, column, kind, *settings):
        number[0] += 1
        out.extend(["", "control " + name, "uniqueId 0x%x" % number[0], "type %d" % kind, 'font "Arial" 10 400',
                    "rect 0 6 %g %g" % (X[column], X[column] + WIDTHS[column]), *settings])

    def figures(prefix, sum_kind, count_kind, average_kind):
        control(prefix + "_SOMME", 1, 16, "subKind %d" % sum_kind, "displayedItem MONTANT")
        control(prefix + "_NB", 2, 16, "subKind %d" % count_kind, "displayedItem MONTANT")
        control(prefix + "_MOY", 3, 16, "subKind %d" % average_kind, "displayedItem MONTANT")

    block("HAUT", 2, HEADER)
    control("TITRE", 0, 14, 'caption "Ventes"')
    for level, item in enumerate(("REGION", "VILLE", "VENDEUR"), 1):
        block("G_" + item, 6, BLOCK, "breakKey %d" % level, "displayedItem " + item)
        control("G" + item, level - 1, 15, "displayedItem " + item)
    block("CORPS", 4, BLOCK)
    for column, item in enumerate(("REGION", "VILLE", "VENDEUR", "MONTANT")):
        control("B" + item, column, 15, "displayedItem " + item)
    for level, item in ((3, "VENDEUR"), (2, "VILLE"), (1, "REGION")):
        block("P_" + item, 7, BLOCK, "breakKey %d" % level)
        control("L" + item, 0, 14, 'caption "T%d"' % level)
        figures("P" + item, 4, 9, 5)
    block("FIN", 12, BLOCK)
    control("LFIN", 0, 14, 'caption "Total"')
    figures("FIN", 1, 6, 2)
    block("BAS", 11, FOOTER)
    control("PIED", 0, 14, 'caption "Fin de page"')
    return "\n".join(out) + "\n"


def make_data(path, count):
    db = sqlite3.connect(path)
    schema = open(os.path.join(top, "vm", "samples", "donnees.sql"), encoding="utf-8").read()
    db.executescript(schema[:schema.index("INSERT INTO nx_description")])
    db.executemany("INSERT INTO nx_description (file, item, type, size) VALUES ('VENTE', ?, ?, ?)",
                   (("REGION", 18, 20), ("VILLE", 18, 20), ("VENDEUR", 18, 20), ("MONTANT", 12, 8)))
    db.execute("CREATE TABLE VENTE (REGION TEXT, VILLE TEXT, VENDEUR TEXT, MONTANT REAL)")
    db.execute("CREATE TABLE nx_query (name TEXT PRIMARY KEY, sql TEXT NOT NULL)")
    db.execute("INSERT INTO nx_query VALUES ('VENTES_GROUPEES', ?)", (QUERY,))
    db.executemany("INSERT INTO VENTE VALUES (?, ?, ?, ?)",
                   ((REGIONS[n * 7 % 4], TOWNS[n * 5 % 8], SELLERS[n * 3 % 8], (n * 7919 % 100000) / 4.0)
                    for n in range(count)))
    db.commit()
    db.close()


def line_of(y):
    return int((TOP + y) / LINE + 0.5)


def number(value):
    return "%.15g" % value


def write_pages(data, out_path):
    """The Python side: the same query, the same groups, the same pages."""
    db = sqlite3.connect(data)
    blank = "\r\n"

    def text_line(texts):
        line = ""
        for column, text in texts:
            line = line.ljust(COLUMNS[column]) + text
        return line + "\r\n"

    header = {line_of(0): text_line([(0, "Ventes")])}
    footer_line = line_of(BODY - FOOTER)
    records = pages = 0
    with open(out_path, "w", encoding="utf-16-le", newline="") as out:
        page, y = [], HEADER

        def end_page():
            lines = [blank] * LINES_PER_PAGE
            for n, line in header.items():
                lines[n] = line
            for n, line in page:
                lines[n] = line
            lines[footer_line] = text_line([(0, "Fin de page")])
            out.write("".join(lines))

        def place(texts, at_bottom=False):
            nonlocal page, y, pages
            if y + BLOCK > BODY - FOOTER + 0.0001:
                end_page()
                pages, page, y = pages + 1, [], HEADER
            page.append((line_of(BODY - FOOTER - BLOCK if at_bottom else y), text_line(texts)))
            y += BLOCK

        def figures(label, group):
            place([(0, label), (1, number(group[0])), (2, str(group[1])), (3, number(group[0] / group[1]))])

        keys, groups, grand = None, [], [0.0, 0]
        for row in db.execute(QUERY):
            region, town, seller, amount = row
            level = 0
            if keys is not None:
                while level < 3 and keys[level] == row[level]:
                    level += 1
                for closing in range(2, level - 1, -1):
                    figures("T%d" % (closing + 1), groups[closing])
            if keys is None or level < 3:
                for opening in range(level if keys is not None else 0, 3):
                    place([(opening, row[opening])])
                groups = groups[:level] + [[0.0, 0] for _ in range(level, 3)]
            keys = row[:3]
            for group in groups + [grand]:
                group[0] += amount
                group[1] += 1
            place([(0, region), (1, town), (2, seller), (3, number(amount))])
            records += 1
        for closing in range(2, -1, -1):
            figures("T%d" % (closing + 1), groups[closing])
        place([(0, "Total"), (1, number(grand[0])), (2, str(grand[1])), (3, number(grand[0] / grand[1]))], True)
        end_page()
    return records, pages + 1


if __name__ == "__main__":
    measured_runs.main(__file__, build, "GROUPES", report_text, COUNTS, make_data, write_pages)
