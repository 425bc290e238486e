#!/usr/bin/env python3
"""Writes a Quenlo source and a Lua program of the same line count and shape:
procedures with declarations, a loop, a condition, a switch, a dotted path,
strings, a multi-line string, a comment, a continued line, calls of the
components' script functions (TableauAjoute, ExécuteCode) and calls of
procedures, as statements and in expressions. Each Quenlo
procedure is one compile unit, starting at its header; `write_units` also
writes each unit into its own file, for the compiler, which takes one unit
per compile.

    bench/compiler/generate_sources.py OUT_DIR [LINES]
"""
import os
import sys

# One block, line for line: (Quenlo, Lua).
BLOCK = [
    ("PROCEDURE Calcul{n}(v, b)", "function Calcul{n}(v, b)"),
    ("// calcule le total {n}", "-- calcule le total {n}"),
    ("x{n} est un entier = 0", "local x{n} = 0"),
    ('s{n} est une cha\xeene = "valeur ""{n}"""', 'local s{n} = "valeur \\"{n}\\""'),
    ("POUR i = 1 A 100", "for i = 1, 100 do"),
    ("    x{n} = x{n} + i * 2 - (v / 3)", "    x{n} = x{n} + i * 2 - (v / 3)"),
    ("    SI x{n} > 1000 ALORS", "    if x{n} > 1000 then"),
    # A '.' after an index is refused (504) in a run-time compile: the index stays last.
    ("        Client.Facture.Montant[i] = 12345678.123456", "        Client.Facture.Montant[i] = 12345678.123456"),
    ("    FIN", "    end"),
    ("FIN", "end"),
    ("SELON v", "local choix = v"),
    ("    CAS 1 : b = 0x7FFF", "if choix == 1 then b = 0x7FFF"),
    ("    CAS 2 : b = 2", "elseif choix == 2 then b = 2"),
    ("    AUTRE CAS : b = 1.5e3", "else b = 1.5e3"),
    ("FIN", "end"),
    ("t{n} = [", "local t{n} = [["),
    ("\ttexte sur deux", "\ttexte sur deux"),
    ("\tlignes", "\tlignes"),
    ("]", "]]"),
    ("tab{n} est un tableau de 3 entiers", "local tab{n} = {{0, 0, 0}}"),
    ("TableauAjoute(tab{n}, x{n})", "table.insert(tab{n}, x{n})"),
    ("x{n} = Ex\xe9cuteCode(s{n})", "x{n} = ExecuteCode(s{n})"),
    ("x{n} = Calcul{n}(x{n}, 2) + Total(b, s{n})", "x{n} = Calcul{n}(x{n}, 2) + Total(b, s{n})"),
    ("Trace(x{n}, s{n}, Total(x{n}))", "Trace(x{n}, s{n}, Total(x{n}))"),
    ("RENVOYER x{n} + ...", "return x{n} +"),
    ("    b", "    b"),
    # A unit takes one procedure header and ends without FIN: the Lua twin
    # keeps its end on that line.
    ("// fin Calcul{n}", "end"),
]


def write(out_dir, lines):
    """The Quenlo lines, after writing both sources."""
    quenlo, lua = [], []
    n = 0
    while len(quenlo) + len(BLOCK) <= lines:
        for q, l in BLOCK:
            quenlo.append(q.format(n=n))
            lua.append(l.format(n=n))
        n += 1
    while len(quenlo) < lines:
        quenlo.append("// fin")
        lua.append("-- fin")
    with open(os.path.join(out_dir, "source.quenlo"), "wb") as f:
        f.write(("\r\n".join(quenlo) + "\r\n").encode("cp1252"))
    with open(os.path.join(out_dir, "source.lua"), "wb") as f:
        f.write(("\n".join(lua) + "\n").encode("latin-1"))
    return quenlo


def write_units(out_dir, lines):
    """Both sources, then units/unitNNNNN.qln, one per procedure (the
    trailing filler lines join the last); the unit paths in order."""
    quenlo = write(out_dir, lines)
    folder = os.path.join(out_dir, "units")
    os.makedirs(folder, exist_ok=True)
    starts = [i for i, line in enumerate(quenlo) if line.startswith("PROCEDURE ")] + [len(quenlo)]
    paths = []
    for n, (first, end) in enumerate(zip(starts, starts[1:])):
        last = len(quenlo) if n == len(starts) - 2 else end
        path = os.path.join(folder, "unit%05d.qln" % n)
        with open(path, "wb") as f:
            f.write(("\r\n".join(quenlo[first:last]) + "\r\n").encode("cp1252"))
        paths.append(path)
    return paths


if __name__ == "__main__":
    write(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 300000)
