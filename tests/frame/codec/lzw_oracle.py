"""Independent reader of codec blocks: decodes each block file named on the
command line and prints the hex of its bytes, or ERROR."""
import struct
import sys


def decode(block):
    method = block[0]
    if method == 0:
        (length,) = struct.unpack_from("<I", block, 1)
        return block[5:5 + length]
    if method != 4:
        return b""
    packed, unpacked = struct.unpack_from("<II", block, 1)
    codes = block[11:11 + packed]
    bits = int.from_bytes(codes, "little")
    at, width, limit, nxt = 0, 9, 512, 258
    table = {}
    out = bytearray()
    prev = None

    def string(code):
        return bytes([code - 1]) if code <= 256 else table[code]

    while len(out) < unpacked:
        code = (bits >> at) & ((1 << width) - 1)
        at += width
        if code == 257:
            break
        if code == 0:
            width, limit, nxt, table, prev = 9, 512, 258, {}, None
            continue
        if prev is None:
            out += string(code)
            prev = code
            continue
        if code < nxt:
            s = string(code)
            entry = string(prev) + s[:1]
        else:
            entry = string(prev) + string(prev)[:1]
            s = entry
        if nxt < 65536:
            table[nxt] = entry
            nxt += 1
            if width < 16 and nxt >= limit:
                limit *= 2
                width += 1
        out += s
        prev = code
    return bytes(out)


for path in sys.argv[1:]:
    with open(path, "rb") as f:
        print(decode(f.read()).hex())
