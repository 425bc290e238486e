"""Recomputes the encoder's quantisation table sets and register words.

Prints, for each table set 0-5, a line "set w0 ... w63": the 32-bit words
of registers 0x900-0x9FC (luminance then chrominance, two coefficients in
natural order per word, the lower one in bits 0-15), from the AAN scale
factors. Set 5 is capped at 255 like the 8-bit DQT entries it must match.
"""
import math

TABLE_A = ([4, 3, 2, 4, 6, 10, 12, 15, 3, 3, 3, 5, 6, 14, 14, 13, 3, 3, 4, 6, 10, 14, 17, 13, 3, 4, 5, 7, 12, 21,
            19, 15, 4, 5, 9, 13, 16, 26, 25, 18, 6, 8, 13, 15, 19, 25, 27, 22, 12, 15, 19, 21, 25, 29, 29, 24, 17,
            22, 23, 24, 27, 24, 25, 24],
           [4, 4, 6, 11] + [24] * 4 + [4, 5, 6, 16] + [24] * 4 + [6, 6, 13] + [24] * 5 + [11, 16] + [24] * 38)
ANNEX_K = ([16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17,
            22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78,
            87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99],
           [17, 18, 24, 47] + [99] * 4 + [18, 21, 26, 66] + [99] * 4 + [24, 26, 56] + [99] * 5 + [47, 66] + [99] * 38)
SETS = [
    TABLE_A,
    tuple([v >> 1 for v in t] for t in TABLE_A),
    tuple([(v + 1) // 2 for v in t] for t in ANNEX_K),
    ANNEX_K,
    tuple([2 * v for v in t] for t in ANNEX_K),
    tuple([min(4 * v, 255) for v in t] for t in ANNEX_K),
]


def aan(n):
    return 1.0 if n == 0 else math.sqrt(2) * math.cos(n * math.pi / 16)


def entry(k, q):
    w = 2048 / (8 * aan(k // 8) * aan(k % 8)) / q
    for j in range(16):
        m = math.floor(w * 2 ** j + 0.5)
        if m >= 2048:
            return (m - 2048) * 16 + j
    raise ValueError("no shift for %d" % q)


for number, tables in enumerate(SETS):
    words = [entry(k, t[k]) | entry(k + 1, t[k + 1]) << 16 for t in tables for k in range(0, 64, 2)]
    print(number, " ".join("%08x" % w for w in words))
