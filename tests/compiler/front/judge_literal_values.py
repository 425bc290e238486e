"""Judges the literal values in a golden token dump with Python's int and
Decimal: the value and the type each literal form and size call for."""
import re
import sys
from decimal import Decimal

LINE = re.compile(r'^(\d+) \S+ "(.*)" value (\d+) "(.*)"$')
INT4, INT8, CURRENCY, REAL, BINARY = 8, 9, 10, 12, 28


def unescape(text):
    return re.sub(r"\\x([0-9A-F]{2})", lambda m: chr(int(m.group(1), 16)), text).replace('\\"', '"')


def signed64(v):
    v &= (1 << 64) - 1
    return v - (1 << 64) if v >> 63 else v


def expected(code, text):
    if code == 267:
        v = max(min(int(text), (1 << 63) - 1), -(1 << 63))
        return (INT4 if len(text) <= 9 else INT8), str(v)
    if code == 268:
        v = signed64(int(text[2:], 16))
        return (INT4 if -2147483647 <= v <= 2147483646 else INT8), str(v)
    if code in (475, 476):
        digits = text[2:] if code == 475 else text[3:]
        limit = 3 if code == 475 else 2
        v = int(digits, 10 if code == 475 else 16)
        return (BINARY, chr(v)) if len(digits) <= limit and v <= 255 else (INT4, "0")
    if code == 269:
        point = text.find(".")
        if len(text) > 10 and point >= 0 and len(text) - point - 1 <= 6:
            return CURRENCY, Decimal(text)
        return REAL, float(text)
    return None


bad = 0
for line in open(sys.argv[1], encoding="latin-1"):
    m = LINE.match(line.rstrip("\n"))
    if not m:
        continue
    code, text, vtype, value = int(m.group(1)), unescape(m.group(2)), int(m.group(3)), unescape(m.group(4))
    want = expected(code, text)
    if want is None:
        continue
    wtype, wvalue = want
    got = Decimal(value) if wtype == CURRENCY else float(value) if wtype == REAL else value
    if (vtype, got) != (wtype, wvalue):
        print("%s: got type %d value %r, expected type %d value %r" % (text, vtype, got, wtype, wvalue))
        bad += 1
sys.exit(1 if bad else 0)
