#!/usr/bin/env python3
"""Every format of the list commands read back by a real parser: a place
name with quotes, commas, semicolons, backslashes and full-width text comes
back whole from CSV (csv), JSON (json), iCalendar (icalendar) and the sky's
key<TAB>value lines; the calendars of terms, koyomi, apsides and riseset parse, with
a UID each. Exit 77 when the icalendar package is missing (Debian:
python3-icalendar)."""
import csv
import io
import json
import os
import subprocess
import sys

try:
    import icalendar
except ImportError:
    # A python3 of its own on the PATH may lack the system's packages.
    system = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(system) and os.access(system, os.X_OK) \
            and not os.environ.get("KORVEL_ICS_RETRIED"):
        os.environ["KORVEL_ICS_RETRIED"] = "1"
        os.execv(system, [system] + sys.argv)
    print("skipped: the Python icalendar module is missing (Debian package python3-icalendar)")
    sys.exit(77)

cli = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(*args):
    done = subprocess.run([cli, *args], capture_output=True, env=dict(os.environ, SOURCE_DATE_EPOCH="1767225600"))
    check(done.returncode == 0, "%s: exit %d %s" % (" ".join(args), done.returncode, done.stderr))
    return done.stdout.decode("utf-8")


def calendar_of(raw, label):
    data = raw.encode("utf-8")
    check(all(len(line) <= 75 for line in data.split(b"\r\n")), label + ": a line over 75 octets")
    cal = icalendar.Calendar.from_ical(raw)
    events = list(cal.walk("VEVENT"))
    uids = [str(e.get("UID")) for e in events]
    check(len(set(uids)) == len(uids), label + ": every UID is different")
    return cal, events


NAMES = ['a "quoted" name', "comma, and; semicolon", "back\\slash\\", "東京タワー（港区）",
         "Ｆｕｌｌ　ｗｉｄｔｈ ＡＢＣ", "=1+2", "'single'", "a,b;c\\d\"e"]

for name in NAMES:
    place = "35.6586,139.7454," + name
    # Full-width forms of ASCII count as ASCII, like the digits of a place.
    shown = name.replace("　", " ")
    shown = "".join(chr(ord(c) - 0xFEE0) if 0xFF01 <= ord(c) <= 0xFF5E else c for c in shown).strip()
    base = ["riseset", "2026-12-13", "2026-12-15", "--sun", "--place", place]

    rows = list(csv.DictReader(io.StringIO(run(*base, "--format", "csv"))))
    check(len(rows) == 3, "%s: three CSV rows" % name)
    for row in rows:
        check(row["place"] == shown, "CSV gives back %r, not %r" % (row["place"], shown))
        check(row["latitude"] == "35.6586" and row["longitude"] == "139.7454", "CSV coordinates after %r" % name)

    days = json.loads(run(*base, "--format", "json"))
    check(len(days) == 3, "%s: three JSON days" % name)
    for day in days:
        check(day["place"]["name"] == shown, "JSON gives back %r" % day["place"]["name"])
        check([e["time"] for e in day["events"]] == sorted(e["time"] for e in day["events"]), "events in time order")

    cal, events = calendar_of(run(*base, "--format", "ics"), name)
    check(shown in str(cal.get("X-WR-CALNAME")), "ICS calendar name %r" % str(cal.get("X-WR-CALNAME")))
    check(len(events) >= 8, "%s: the rises and sets of three days" % name)
    for e in events:
        check(shown in str(e.get("DESCRIPTION")), "ICS description %r" % str(e.get("DESCRIPTION")))
        check(str(e.get("UID")).endswith("-35.6586_139.7454@korvel"), "UID %s" % e.get("UID"))

    text = run("sky", "2026-12-13T12:00:00", "--place", place)
    pairs = [line.split("\t") for line in text.splitlines()]
    check(all(len(p) == 2 for p in pairs), "%s: one key<TAB>value a line" % name)
    check(dict(pairs).get("place", "").startswith(shown + " (N 35.6586"), "sky place %r" % dict(pairs).get("place"))
    check(json.loads(run("sky", "2026-12-13T12:00:00", "--place", place, "--json"))["place"]["name"] == shown,
          "sky JSON name")

# The program's own calendars.
for args in (["terms", "2026-01-01"], ["koyomi", "2026-01-01"], ["apsides", "2026-01-01"],
             ["riseset", "2027-09-01", "2027-10-31", "--place", "69.65,18.96", "--sun"]):
    _, events = calendar_of(run(*args, "--format", "ics"), args[0])
    check(len(events) > 20, "%s: events" % args[0])

if failures:
    for f in failures[:40]:
        print("FAIL:", f)
    sys.exit(1)
print("%d place names back whole from CSV, JSON, iCalendar and the sky's lines" % len(NAMES))
