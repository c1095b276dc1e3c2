#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the official days with Debian's python3-workalendar, day by day.

    tests/official/compare_workalendar.py build/tests/official/official_dump

Prints each day on which the two disagree, per country and year. A check by
hand, not a test: the two calendars cover different years and decrees.
"""
import datetime
import subprocess
import sys

try:
    from workalendar.europe import Belarus, Russia
    from workalendar.asia import Kazakhstan
except ImportError:
    print("python3-workalendar is not installed")
    sys.exit(77)

YEARS = {"RU": (Russia, 1992, 2027), "BY": (Belarus, 1998, 2027), "KZ": (Kazakhstan, 2023, 2027)}


def main():
    dump = sys.argv[1]
    for code, (calendar_class, first, last) in YEARS.items():
        calendar = calendar_class()
        out = subprocess.run([dump, code, str(first), str(last)], check=True,
                             capture_output=True, text=True).stdout
        differences = {}
        for line in out.splitlines():
            text, state = line.split()
            day = datetime.date.fromisoformat(text)
            try:
                theirs = "work" if calendar.is_working_day(day) else "rest"
            except Exception as error:  # a year the other calendar refuses
                theirs = "error: %s" % error
            if theirs != state:
                differences.setdefault(day.year, []).append("%s ours %s theirs %s" % (text, state, theirs))
        for year in range(first, last + 1):
            rows = differences.get(year, [])
            print("%s %d: %s" % (code, year, "same" if not rows else "%d differ" % len(rows)))
            for row in rows:
                print("   ", row)


if __name__ == "__main__":
    main()
