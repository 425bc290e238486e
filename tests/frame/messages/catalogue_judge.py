"""Reads the readable message table the way the packer's documentation
describes it and prints "number hex" per text (code page 1252 bytes)."""
import sys

with open(sys.argv[1], encoding="utf-8") as table:
    for line in table:
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        number, _, text = line.partition("\t")
        text = text.replace("\\r", "\r").replace("\\n", "\n").replace("\\t", "\t")
        print(number, text.encode("cp1252").hex() or "-")
