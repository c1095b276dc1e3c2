#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmarks' lean C floor must stay a program of the tool's own
# astronomy: over a run of days at a few places it gives the times the tool
# shows (polar texts aside, where the floor prints "----").
import json
import os
import subprocess
import sys
import tempfile

cli, lean = sys.argv[1], sys.argv[2]
PLACES = [("55.75", "37.62", "3"), ("-33.87", "151.21", "10"), ("64.15", "-21.94", "0"), ("78.22", "15.65", "1")]
DAYS = "1000"


def tool_days(lat, lon, tz, home):
    env = {"HOME": home, "XDG_CONFIG_HOME": home, "XDG_DATA_HOME": home, "LANG": "C.UTF-8", "PATH": "/usr/bin:/bin"}
    out = subprocess.run([cli, "day", "2026-01-01", "--days", DAYS, "--json", "--lat", lat, "--lon", lon,
                          "--tz", tz, "--summer", "off"], capture_output=True, text=True, env=env, check=True).stdout
    decoder, days, i = json.JSONDecoder(), [], 0
    out = out.strip()
    while i < len(out):
        day, i = decoder.raw_decode(out, i)
        days.append(day)
        while i < len(out) and out[i] in " \r\n\t,[]":
            i += 1
    return days


def is_time(text):
    return isinstance(text, str) and not any(c.isalpha() for c in text)


failures = 0
with tempfile.TemporaryDirectory() as home:
    for lat, lon, tz in PLACES:
        ours = tool_days(lat, lon, tz, home)
        floor = [json.loads(line) for line in
                 subprocess.run([lean, "2026-01-01", DAYS, lat, lon, tz], capture_output=True, text=True,
                                check=True).stdout.splitlines()]
        if len(ours) != len(floor):
            print(f"{lat} {lon}: {len(ours)} days against {len(floor)}")
            failures += 1
            continue
        for a, b in zip(ours, floor):
            pairs = {"sun rise": (a["sun"]["rise"], b["sun"]["rise"]), "sun set": (a["sun"]["set"], b["sun"]["set"]),
                     "twilight": (a["twilight"], b["twilight"]),
                     "moon rise": (a["moon"].get("rise"), b["moon"]["rise"]),
                     "moon set": (a["moon"].get("set"), b["moon"]["set"])}
            for what, (x, y) in pairs.items():
                if is_time(x) and x != y:
                    print(f"{lat} {lon} {a['date']} {what}: tool {x}, floor {y}")
                    failures += 1
sys.exit(1 if failures else 0)
