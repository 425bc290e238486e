"""Judges the compiler's 256-entry name folding table (hex on the command
line) against Unicode: letters of code page 1252 from 0xC0 up fold to the
upper-case base letter of their decomposition; the rest fold to themselves,
apart from a-z."""
import sys
import unicodedata

# Letters without a decomposition that still fold to a base letter.
LIGATURES = {"Æ": "A", "æ": "A", "Ð": "D", "ð": "D", "Ø": "O", "ø": "O"}

def expected(byte):
    if ord("a") <= byte <= ord("z"):
        return byte - 32
    if byte < 0xC0:
        return byte
    ch = bytes([byte]).decode("cp1252")
    if ch in LIGATURES:
        return ord(LIGATURES[ch])
    base = unicodedata.normalize("NFD", ch)[0]
    if base.isascii() and base.isalpha():
        return ord(base.upper())
    return byte

table = bytes.fromhex(sys.argv[1])
bad = [(hex(b), hex(table[b]), hex(expected(b))) for b in range(256) if table[b] != expected(b)]
for row in bad:
    print("byte %s folds to %s, expected %s" % row)
sys.exit(1 if bad else 0)
