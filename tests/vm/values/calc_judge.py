"""Judges the VM's integer and real conversions and arithmetic, and its
date arithmetic against Python's datetime.

Seeded random cases go through the driver given as argument; Python
computes each answer from the rules of vm/README.md (exact integers wrapped
to the result's width with warning 1, the number rule for result types,
reals in IEEE double) and compares; exits non-zero on a mismatch."""
import datetime
import decimal
import math
import random
import struct
import subprocess
import sys

WIDTHS = {2: (8, False), 3: (16, False), 4: (32, False), 5: (64, False),
          6: (8, True), 7: (16, True), 8: (32, True), 9: (64, True)}
INTEGERS = list(WIDTHS)


def in_range(value, code):
    bits, signed = WIDTHS[code]
    low, high = (-(1 << (bits - 1)), (1 << (bits - 1)) - 1) if signed else (0, (1 << bits) - 1)
    return low <= value <= high


def wrap(value, code):
    bits, signed = WIDTHS[code]
    value &= (1 << bits) - 1
    if signed and value >> (bits - 1):
        value -= 1 << bits
    return value


def random_integer(rng, code):
    bits, signed = WIDTHS[code]
    value = rng.getrandbits(rng.randint(1, bits))
    if signed:
        value = wrap(value, code)
    return value


def real_of(text):
    return struct.unpack("<d", struct.pack("<d", float(text)))[0]


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def expect_binary(op, ta, a, tb, b):
    if op == "div":
        if b == 0:
            return ("104", None, None)
        return ("0", "12", float(a) / float(b))
    code = 9 if 5 in (ta, tb) or 9 in (ta, tb) else 8
    if op == "mod" and b == 0:
        return ("104", None, None)
    exact = {"add": a + b, "sub": a - b, "mul": a * b,
             "mod": a - trunc_div(a, b) * b if b else 0}[op]
    if op == "mul" and not -(2**127) <= exact < 2**127:
        return ("105", None, None)
    return ("0" if in_range(exact, code) else "1", str(code), wrap(exact, code))


def expect_real(op, a, b):
    """Two reals 12: IEEE double arithmetic, 104 dividing by zero, 105 past
    the largest real."""
    if op in ("div", "mod") and b == 0:
        return ("104", None, None)
    value = {"add": lambda: a + b, "sub": lambda: a - b, "mul": lambda: a * b, "div": lambda: a / b,
             "mod": lambda: math.fmod(a, b)}[op]()
    return ("0", "12", value) if math.isfinite(value) else ("105", None, None)


def real_cases(rng):
    """Reals of every size and sign, zeros among them, with each other and
    with integers 8 and 9, through each operation."""
    def value(code):
        if rng.random() < 0.05:
            return rng.choice([0.0, -0.0]) if code == 12 else 0
        if code != 12:
            return random_integer(rng, code)
        return rng.uniform(-10, 10) * 10.0 ** rng.randint(-320, 308)
    for _ in range(6000):
        ta, tb = rng.choice([(12, 12), (12, 8), (9, 12), (12, 9), (8, 12)])
        a, b = value(ta), value(tb)
        op = rng.choice(["add", "sub", "mul", "div", "mod"])
        yield f"{op} {ta} {a!r} {tb} {b!r}", expect_real(op, float(a), float(b))


def duration_text(days):
    sign = "-" if days < 0 else ""
    return f"{sign}{abs(days)}000000000"


def date_cases(rng):
    """Dates from 1600 on, where the calendar is the Gregorian one."""
    first = datetime.date(1600, 1, 1).toordinal()
    last = datetime.date(9990, 12, 31).toordinal()
    for _ in range(2000):
        a = datetime.date.fromordinal(rng.randint(first, last))
        b = datetime.date.fromordinal(rng.randint(first, last))
        days = rng.randint(-3000, 3000)
        moved = a + datetime.timedelta(days=days)
        yield f"add 24 {a:%Y%m%d} 8 {days}", ("0", "24", f"{moved:%Y%m%d}")
        yield f"sub 24 {a:%Y%m%d} 24 {b:%Y%m%d}", ("0", "27", duration_text((a - b).days))
        yield f"cmp 24 {a:%Y%m%d} 24 {b:%Y%m%d}", ("0", "8", (a > b) - (a < b))


def real_text(x):
    """A real's text: 15 significant digits when they read back, else 17."""
    text = "%.15g" % x
    return text if float(text) == x else "%.17g" % x


def real_text_cases(rng):
    """Reals of every size, short decimals among them, as texts."""
    for _ in range(3000):
        digits = rng.randint(1, 17)
        x = float(f"{rng.randint(1, 10 ** digits - 1)}e{rng.randint(-25, 25)}") * rng.choice([1, -1])
        yield f"conv 12 {x!r} 18", ("0", "18", real_text(x))
    # Values halfway between two 17-digit decimals: 18 exact digits.
    ties = (m / 2 ** k for m, k in ((rng.getrandbits(rng.randint(1, 53)) | 1, rng.randint(1, 60)) for _ in range(20000)))
    for x in [t for t in ties if len(decimal.Decimal(t).normalize().as_tuple().digits) == 18][:300]:
        yield f"conv 12 {x!r} 18", ("0", "18", real_text(x))
    # Integers of up to 16 digits over a power of ten up to 10^6, and their
    # neighbours: short decimals, near or past the 15-digit and 4-decimal edges.
    for _ in range(3000):
        x = rng.randint(-10 ** rng.randint(1, 16), 10 ** 16) / 10 ** rng.randint(0, 6)
        for y in (x, math.nextafter(x, math.inf), math.nextafter(x, -math.inf)):
            yield f"conv 12 {y!r} 18", ("0", "18", real_text(y))
    for x in (1e15, 1e14, 999999999999999.0, 123456789012345.6, 0.0001, 0.00012345, 0.00001, 1e-5, 0.1, 2.5,
              -3000 / 4.0, 1e22, 1e100, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.0, -0.0):
        yield f"conv 12 {x!r} 18", ("0", "18", real_text(x))


def main(driver):
    rng = random.Random(20261231)
    cases, expected = [], []
    for _ in range(3000):
        ta, tb = rng.choice(INTEGERS), rng.choice(INTEGERS)
        a, b = random_integer(rng, ta), random_integer(rng, tb)
        if rng.random() < 0.05:
            b = 0
        op = rng.choice(["add", "sub", "mul", "div", "mod"])
        cases.append(f"{op} {ta} {a} {tb} {b}")
        expected.append(expect_binary(op, ta, a, tb, b))
        wanted = rng.choice(INTEGERS)
        cases.append(f"conv {ta} {a} {wanted}")
        expected.append(("0" if in_range(a, wanted) else "1", str(wanted), wrap(a, wanted)))
        cases.append(f"cmp {ta} {a} {tb} {b}")
        expected.append(("0", "8", (a > b) - (a < b)))
        x = struct.unpack("<d", rng.getrandbits(64).to_bytes(8, "little"))[0]
        if x == x and abs(x) != float("inf"):
            cases.append(f"conv 12 {x!r} 12")
            expected.append(("0", "12", x))
    for case, answer in list(real_cases(rng)) + list(date_cases(rng)) + list(real_text_cases(rng)):
        cases.append(case)
        expected.append(answer)
    run = subprocess.run([driver], input="\n".join(cases) + "\n", capture_output=True, text=True, check=True)
    answers = run.stdout.splitlines()
    if len(answers) != len(cases):
        print(f"{len(answers)} answers for {len(cases)} cases")
        return 1
    failures = 0
    for case, answer, (status, code, value) in zip(cases, answers, expected):
        got_status, got_code, got_text = answer.split(" ", 2)
        ok = got_status == status
        if ok and code is not None:
            ok = got_code == code
            if ok:
                ok = real_of(got_text) == value if isinstance(value, float) else got_text == str(value)
        if not ok:
            failures += 1
            if failures <= 10:
                print(f"{case}: got {answer}, expected {status} {code} {value!r}")
    print(f"{len(cases)} cases, {failures} mismatches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
