"""Writes sort keys from the key table with struct, one case a line.

Input lines: TYPE OPTIONS VALUE, where VALUE is an integer, a real, the
UTF-16 units of a text as hex words joined by '.', or the bytes of a binary
string as hex (a '-' for none). Output: each key in hex."""
import struct
import sys

DESCENDING = 0x0400
FOLD_CASE = 0x0080


def number_key(kind, value):
    if kind in (1, 8):
        return struct.pack(">I", (value + 0x80000000) & 0xFFFFFFFF)
    if kind == 2:
        return struct.pack(">B", value)
    if kind in (3, 17):
        return struct.pack(">H", value)
    if kind == 4:
        return struct.pack(">I", value)
    if kind in (5, 26):
        return struct.pack(">Q", value)
    if kind == 6:
        return struct.pack(">B", (value & 0xFF) ^ 0x80)
    if kind == 7:
        return struct.pack(">H", (value + 0x8000) & 0xFFFF)
    if kind in (9, 27):
        return struct.pack(">Q", (value + (1 << 63)) & ((1 << 64) - 1))
    raise ValueError(kind)


def real_key(kind, value):
    form, bits_form, width = ("<f", "<I", 32) if kind == 11 else ("<d", "<Q", 64)
    (bits,) = struct.unpack(bits_form, struct.pack(form, value))
    sign = 1 << (width - 1)
    bits = (~bits & ((1 << width) - 1)) if bits & sign else bits | sign
    return struct.pack(">" + bits_form[1], bits)


def text_key(units, options):
    while units and units[-1] == 0:
        units.pop()
    if options & FOLD_CASE:
        units = [u - 32 if 0x61 <= u <= 0x7A else u for u in units]
    elif not units:
        units = [0]
    return b"".join(struct.pack(">H", u) for u in units)


def key(kind, options, value):
    if kind in (11, 12):
        out = real_key(kind, float(value))
    elif kind in (18, 19, 24, 25):
        units = [] if value == "-" else [int(u, 16) for u in value.split(".")]
        out = text_key(units, options)
    elif kind in (28, 29):
        data = b"" if value == "-" else bytes.fromhex(value)
        out = data.hex().encode("ascii")
    else:
        out = number_key(kind, int(value))
    if options & DESCENDING:
        out = bytes(~b & 0xFF for b in out)
    return out


for line in sys.stdin:
    kind, options, value = line.split()
    print(key(int(kind), int(options, 0), value).hex())
