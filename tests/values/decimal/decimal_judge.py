"""Judges the currency decimal against Python's decimal module.

Runs the driver given as argument over seeded random cases and compares
every answer with the value computed here; exits non-zero on a mismatch."""
import decimal
import random
import subprocess
import sys
from decimal import Decimal

decimal.getcontext().prec = 120
MAX = 2**79 - 1
SCALE = Decimal(10**6)
STEP = Decimal(1).scaleb(-6)


def random_raw(rng):
    bits = rng.randint(0, 79)
    value = rng.getrandbits(bits) if bits else 0
    return -value if rng.random() < 0.5 else value


def checked(raw):
    return str(raw) if -MAX <= raw <= MAX else "null"


def to_raw(value, rounding):
    return int((value * SCALE).to_integral_value(rounding=rounding))


def text(raw):
    s = f"{Decimal(raw) / SCALE:f}"
    return s.rstrip("0").rstrip(".") if "." in s else s


def add(a, b):
    total = a + b
    return checked(total) if total != -(2**79) else "null"


def multiply(a, b):
    return checked(to_raw(Decimal(a) * Decimal(b) / SCALE / SCALE, decimal.ROUND_HALF_UP))


def divide(a, b):
    if b == 0:
        return "null"
    return checked(to_raw(Decimal(a) / Decimal(b), decimal.ROUND_HALF_UP))


def round_to(a, n):
    if n >= 6:
        return str(a)
    value = (Decimal(a) / SCALE).quantize(Decimal(1).scaleb(-n), rounding=decimal.ROUND_HALF_UP)
    return checked(int(value * SCALE))


def floor(a):
    return str(int((Decimal(a) / SCALE).to_integral_value(rounding=decimal.ROUND_FLOOR) * SCALE))


def fraction(a):
    return str(abs(a) % 10**6)


def truncated(a):
    # Integer part after rounding the magnitude to 1/65536.
    whole = int((Decimal(abs(a)) * 65536 / SCALE).to_integral_value(rounding=decimal.ROUND_HALF_UP)) >> 16
    return str(-whole if a < 0 else whole)


def checked_int32(text_value):
    return text_value if -(2**31) <= int(text_value) < 2**31 else "null"


def rounded(a):
    whole = int((Decimal(abs(a)) / SCALE).to_integral_value(rounding=decimal.ROUND_HALF_UP))
    return str(-whole if a < 0 else whole)


def parse_case(rng):
    """A number text with blanks, sign, up to 9 fraction digits and a tail."""
    integer = str(rng.getrandbits(rng.randint(0, 62)))
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 9)))
    sign = rng.choice(["", "-", "+"])
    point = "." + digits if digits or rng.random() < 0.2 else ""
    tail = rng.choice(["", ",5", "x", " 3", "e5"] + ([".7"] if point else []))
    line = " " * rng.randint(0, 3) + sign + integer + point + tail
    value = int(integer) * 10**6 + int((digits[:6] + "000000")[:6])
    return line, checked(-value if sign == "-" else value)


def cases(rng, count):
    for _ in range(count):
        a, b = random_raw(rng), random_raw(rng)
        n = rng.randint(0, 7)
        small = rng.randint(-(2**32), 2**32) * 10**6 + rng.randint(-10**6, 10**6)
        yield f"int32 {small}", checked_int32(truncated(small))
        yield f"add {a} {b}", add(a, b)
        yield f"sub {a} {b}", add(a, -b)
        yield f"mul {a} {b}", multiply(a, b)
        yield f"div {a} {b}", divide(a, b)
        yield f"div {a} 0", "null"
        yield f"round {a} {n}", round_to(a, n)
        yield f"text {a}", text(a)
        yield f"parse {text(a)}", str(a)
        yield f"floor {a}", floor(a)
        yield f"fraction {a}", fraction(a)
        yield f"int64 {a}", truncated(a)
        yield f"int32 {a}", checked_int32(truncated(a))
        yield f"hex {a}", format(a & (2**80 - 1), "X")
        yield f"octal {a}", format(a & (2**81 - 1), "o")
        yield f"rint64 {a}", rounded(a)
        yield f"cmp {a} {b}", str((a > b) - (a < b))
        line, expected = parse_case(rng)
        yield "parse " + line, expected
        x = rng.uniform(-1, 1) * 10.0 ** rng.randint(-7, 19)
        # A double exactly halfway between two millionths is rounded by the
        # C library's _fcvt, whose rule for ties is its own: accept either.
        yield f"setdouble {x!r}", {checked(to_raw(Decimal(x), r)) for r in (decimal.ROUND_HALF_UP, decimal.ROUND_HALF_EVEN)}
        yield f"double {a}", repr(float(Decimal(a) / SCALE))
    # Small operands, where rounding ties are frequent.
    for _ in range(count):
        a, b = rng.randint(-3 * 10**6, 3 * 10**6), rng.randint(-4000, 4000)
        yield f"mul {a} {b}", multiply(a, b)
        yield f"div {a} {b}", divide(a, b)
        yield f"round {a} {rng.randint(0, 5)}", None


def main():
    rng = random.Random(20070315)
    table = []
    for line, expected in cases(rng, 3000):
        if expected is None:
            a, n = (int(x) for x in line.split()[1:])
            expected = round_to(a, n)
        table.append((line, expected))
    keys_values = [random_raw(rng) for _ in range(3000)] + [0, 1, -1, MAX, -MAX]
    for value in keys_values:
        table.append((f"key {value}", None))

    stdin = "".join(line + "\n" for line, _ in table)
    out = subprocess.run([sys.argv[1]], input=stdin, capture_output=True, text=True, check=True).stdout.split("\n")
    failures = 0
    keys = {}
    for (line, expected), got in zip(table, out):
        if expected is None:
            keys[int(line.split()[1])] = bytes.fromhex(got)
            continue
        if line.startswith("double") and got != "null":
            got = repr(float(got))
        if got != expected and not (isinstance(expected, set) and got in expected):
            failures += 1
            if failures <= 20:
                print(f"MISMATCH {line!r}: got {got!r}, expected {expected!r}")
    if sorted(keys_values) != sorted(keys_values, key=lambda v: keys[v]):
        failures += 1
        print("MISMATCH sort keys do not order the values")
    print(f"{len(table)} cases, {failures} mismatches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
