#!/usr/bin/env python3
"""Times the sample client list report (vm/samples/liste.report: a page
header of a title and four column captions, a body of four data items, a
footer caption), fed by its read-data event from an SQLite data file of
10,000 and 100,000 rows and printed through the VM stand-in, the report
and the print components to the text-file destination, against a Python
writer that reads the same rows with sqlite3 and writes the same pages
from the column positions and the lines per page. The two files must be
equal. Prints records and pages per second and the peak memory of each.

    bench/report/compare_python_pages.py [BUILD_DIR]
"""
import os
import sqlite3
import sys

import measured_runs

here = os.path.dirname(os.path.abspath(__file__))
top = os.path.join(here, "..", "..")
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "build"))
SAMPLES = os.path.join(top, "vm", "samples")
COUNTS = (10_000, 100_000)
CITIES = ["Paris", "Lyon", "Nantes", "Lille", "Brest", "Rennes", "Tours", "Nice"]

# The text page of the report's A4 page: 66 lines of 4.5 mm, an element at
# Y mm from the paper's top on line round(Y / 4.5); the four columns start
# at these characters.
LINES_PER_PAGE, LINE = 66, 4.5
COLUMNS = (8, 26, 83, 125)
TOP, BODY, HEADER, FOOTER, ROW = 10.0, 277.0, 16.0, 8.0, 6.0
CAPTIONS = ("N\u00b0", "Nom", "Ville", "Solde")


def make_data(path, count):
    schema = open(os.path.join(SAMPLES, "donnees.sql"), encoding="utf-8").read()
    db = sqlite3.connect(path)
    db.executescript(schema[:schema.index("INSERT INTO CLIENT")])
    db.executemany("INSERT INTO CLIENT VALUES (?, ?, ?, ?)",
                   ((n, "Client%06d" % ((n * 37) % count), CITIES[n % len(CITIES)], (n * 125 - 3000) / 4.0)
                    for n in range(1, count + 1)))
    db.commit()
    db.close()


def line_of(y):
    return int((TOP + y) / LINE + 0.5)


def write_pages(data, out_path):
    """The Python side: the same rows in name order, the same pages."""
    db = sqlite3.connect(data)
    rows = db.execute("SELECT NUMCLI, NOM, VILLE, SOLDE FROM CLIENT ORDER BY NOM COLLATE NOCASE, rowid")
    header = {line_of(0): [(COLUMNS[0], "Liste des clients")], line_of(10): list(zip(COLUMNS, CAPTIONS))}
    footer_line = line_of(BODY - FOOTER)
    blank = "\r\n"

    def text_line(texts):
        line = ""
        for column, text in texts:
            line = line.ljust(column) + text
        return line + "\r\n"

    with open(out_path, "w", encoding="utf-16-le", newline="") as out:
        page, records, y = [], 0, HEADER

        def end_page():
            lines = [blank] * LINES_PER_PAGE
            for number, texts in header.items():
                lines[number] = text_line(texts)
            for number, line in page:
                lines[number] = line
            lines[footer_line] = text_line([(COLUMNS[0], "Fin de page")])
            out.write("".join(lines))

        pages = 0
        for numcli, nom, ville, solde in rows:
            if y + ROW > BODY - FOOTER + 0.0001:
                end_page()
                pages, page, y = pages + 1, [], HEADER
            page.append((line_of(y), text_line(zip(COLUMNS, (str(numcli), nom, ville, "%.15g" % solde)))))
            y += ROW
            records += 1
        end_page()
    return records, pages + 1


def sample_report():
    with open(os.path.join(SAMPLES, "liste.report"), encoding="utf-8") as sample:
        return sample.read()


if __name__ == "__main__":
    measured_runs.main(__file__, build, "LISTE_CLIENTS", sample_report, COUNTS, make_data, write_pages)
