"""The grid a cross-table report prints, pivoted by sqlite3 from its query.

Usage: cross_table_judge.py DATABASE SQL

The query's records come in their order; a row starts at each change of
the row item (A, B, A gives three rows), the columns are the column item's
values in the order they first appear. Prints one line for the headings,
one per row and one for the column totals, each "label: cells = total",
an empty cell as ".", numbers as %g.
"""
import sqlite3
import sys


def number(value):
    return "%g" % value


def main():
    database, sql = sys.argv[1], sys.argv[2]
    row_item, column_item, cell_item = "LIGNE", "COL", "VAL"
    cursor = sqlite3.connect(database).execute(sql)
    names = [d[0] for d in cursor.description]
    records = [dict(zip(names, r)) for r in cursor]
    columns = list(dict.fromkeys(str(r[column_item]) for r in records))
    rows = []
    for record in records:
        if not rows or rows[-1][0] != record[row_item]:
            rows.append((record[row_item], {}))
        rows[-1][1][str(record[column_item])] = record[cell_item]
    lines = ["Region: %s" % " ".join(columns + ["= Total"])]
    for key, cells in rows:
        shown = [number(cells[c]) if c in cells else "." for c in columns]
        lines.append("%s: %s = %s" % (key, " ".join(shown), number(sum(cells.values()))))
    totals = [number(sum(cells.get(c, 0) for _, cells in rows)) for c in columns]
    grand = sum(sum(cells.values()) for _, cells in rows)
    lines.append("Total: %s = %s" % (" ".join(totals), number(grand)))
    sys.stdout.write("\n".join(lines) + "\n")


main()
