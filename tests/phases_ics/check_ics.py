#!/usr/bin/env python3
"""Parses the phases' iCalendar file with the icalendar package and compares
every event with the JSON of the same phases. Exit 77 when the package is
missing (Debian: python3-icalendar)."""
import datetime
import json
import os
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

ENGLISH = {"new_moon": "New moon", "first_quarter": "First quarter",
           "full_moon": "Full moon", "last_quarter": "Last quarter"}

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


ics_path, json_path = sys.argv[1], sys.argv[2]
raw = open(ics_path, "rb").read()
phases = json.load(open(json_path, encoding="utf-8"))

# The raw form: CR LF after every line, none longer than 75 octets, folds
# only between whole UTF-8 characters.
check(raw.endswith(b"\r\n"), "the file ends with CR LF")
lines = raw.split(b"\r\n")[:-1]
check(all(b"\n" not in l and b"\r" not in l for l in lines), "every line ends with CR LF")
check(all(len(l) <= 75 for l in lines), "no line is longer than 75 octets")
for l in lines:
    try:
        l.decode("utf-8")
    except UnicodeDecodeError:
        failures.append("a folded line splits a UTF-8 character: %r" % l)

calendar = icalendar.Calendar.from_ical(raw.decode("utf-8"))
check(str(calendar.get("VERSION")) == "2.0", "VERSION:2.0")
check(str(calendar.get("CALSCALE")) == "GREGORIAN", "CALSCALE:GREGORIAN")
check(bool(str(calendar.get("PRODID", ""))), "a PRODID")
events = list(calendar.walk("VEVENT"))
check(len(events) in (49, 50), "49 or 50 events in the year, not %d" % len(events))
check(len(events) == len(phases), "%d events for %d phases" % (len(events), len(phases)))
check(len({str(e.get("UID")) for e in events}) == len(events), "every UID is different")

for event, phase in zip(events, phases):
    start = event.decoded("DTSTART")
    jst = datetime.datetime.fromisoformat(phase["time"])
    label = phase["time"]
    check(isinstance(start, datetime.datetime), label + ": a timed event, not an all-day one")
    if not isinstance(start, datetime.datetime):
        continue
    check(start.utcoffset() == datetime.timedelta(0), label + ": DTSTART in UTC")
    check(start == jst, label + ": DTSTART %s is the JSON's instant" % start.isoformat())
    check(jst.utcoffset() == datetime.timedelta(hours=9), label + ": the JSON's time carries +09:00")
    check(str(event.get("SUMMARY")) == phase["name"] + " " + ENGLISH[phase["phase"]],
          label + ": SUMMARY %s" % event.get("SUMMARY"))
    check(isinstance(event.decoded("DTSTAMP"), datetime.datetime), label + ": a DTSTAMP")
    # The UID names the phase and its lunation (Brown's number: the mean
    # phase of Meeus, Astronomical Algorithms, ch. 49, k = 0 at JDE
    # 2451550.09766, synodic month 29.530588861 d, Brown's number k + 953).
    uid = str(event.get("UID"))
    quarter = list(ENGLISH).index(phase["phase"])
    lunation = round((phase["jd_tt"] - 2451550.09766) / 29.530588861 - quarter / 4) + 953
    check(uid == "%s-L%d@korvel" % (phase["phase"].replace("_", "-"), lunation),
          label + ": the UID %s names the phase and its lunation %d" % (uid, lunation))
    check(isinstance(phase["jd_tt"], (int, float)), label + ": jd_tt is a number")

if failures:
    for f in failures:
        print("FAIL:", f)
    sys.exit(1)
print("%d events agree with the JSON" % len(events))
