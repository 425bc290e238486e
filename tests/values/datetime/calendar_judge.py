"""Judges the calendar against Python's datetime and the Julian day count.

The driver (first argument) writes one record per date from year 1 to 9999.
From 15 October 1582 on the day number must be the proleptic Gregorian
ordinal less 657071, with Python's weekday and leap years; before it, the
Julian calendar with its day count running on into the Gregorian one."""
import calendar
import datetime
import struct
import subprocess
import sys

RECORD = struct.Struct("<HBBiBBHBB")
# Julian day of 31 December 1799, day number 0.
JULIAN_DAY_OF_DAY_ZERO = 2378496


def julian_calendar_day(year, month, day):
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    return day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083


def julian_dates():
    for year in range(1, 1583):
        leap = year % 4 == 0
        lengths = [31, 29 if leap else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
        for month in range(1, 13):
            for day in range(1, lengths[month - 1] + 1):
                if (year, month, day) > (1582, 10, 4):
                    return
                jd = julian_calendar_day(year, month, day)
                number = jd - JULIAN_DAY_OF_DAY_ZERO
                yield RECORD.pack(year, month, day, number, (jd + 1) % 7, int(leap), year, month, day)


def gregorian_dates():
    first = datetime.date(1582, 10, 15).toordinal()
    last = datetime.date(9999, 12, 31).toordinal()
    for ordinal in range(first, last + 1):
        d = datetime.date.fromordinal(ordinal)
        leap = calendar.isleap(d.year) if d.year >= 1583 else d.year % 4 == 0
        yield RECORD.pack(d.year, d.month, d.day, ordinal - 657071, d.isoweekday() % 7, int(leap),
                          d.year, d.month, d.day)


def main():
    got = subprocess.run([sys.argv[1]], capture_output=True, check=True).stdout
    expected = b"".join(julian_dates()) + b"".join(gregorian_dates())
    if got == expected:
        print(f"{len(expected) // RECORD.size} dates agree")
        return 0
    count = min(len(got), len(expected)) // RECORD.size
    for i in range(count):
        a = got[i * RECORD.size:(i + 1) * RECORD.size]
        b = expected[i * RECORD.size:(i + 1) * RECORD.size]
        if a != b:
            print(f"MISMATCH at record {i}: got {RECORD.unpack(a)}, expected {RECORD.unpack(b)}")
            return 1
    print(f"MISMATCH in length: got {len(got)} bytes, expected {len(expected)}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
