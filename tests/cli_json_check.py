#!/usr/bin/env python3
"""korvel-cli's JSON read by a real parser: calc --json and table --format json
give numbers as numbers, null for what is empty, and the same keys."""
import json
import subprocess
import sys

cli = sys.argv[1]
RESULTS = ["delta_t", "julian_day", "sun_longitude", "sun_distance", "moon_longitude",
           "moon_latitude", "moon_distance", "phase_angle", "illuminated_fraction",
           "reference", "age"]


def run(*args):
    done = subprocess.run([cli, *args], capture_output=True, check=True)
    return done.stdout.decode("utf-8")


def check(obj, with_reference):
    assert list(obj) == ["instant", *RESULTS, "text"] or list(obj) == ["instant", *RESULTS, "new_moon", "text"], list(obj)
    assert obj["instant"].endswith("+09:00"), obj["instant"]
    for key in RESULTS:
        if key in ("reference", "age") and not with_reference:
            assert obj[key] is None and obj["text"][key] is None, key
        else:
            assert isinstance(obj[key], (int, float)) and not isinstance(obj[key], bool), key
            assert isinstance(obj["text"][key], str), key
    assert list(obj["text"]) == RESULTS, list(obj["text"])


check(json.loads(run("calc", "2024-07-05", "08:09:03", "--json")), False)
aged = json.loads(run("calc", "2000-01-01T12:00:00", "--age", "--json"))
check(aged, True)
assert aged["new_moon"] == "1999-12-08T07:32:44+09:00", aged["new_moon"]
assert abs(aged["age"] - 24.185613429639) < 1e-9, aged["age"]

lines = run("table", "2024-01-31", "--unit", "month", "--count", "3", "--format", "json").splitlines()
assert len(lines) == 3, lines
for line in lines:
    check(json.loads(line), False)

# terms and koyomi: arrays of objects with the documented keys and types.
terms = json.loads(run("terms", "2027-01-01", "--format", "json"))
assert len(terms) == 24, len(terms)
for t in terms:
    assert list(t) == ["name", "longitude", "time"], list(t)
    assert isinstance(t["longitude"], int) and t["time"].endswith("+09:00"), t
days = json.loads(run("koyomi", "2025-07-01", "2025-08-31", "--format", "json"))
assert len(days) == 62, len(days)
for d in days:
    assert list(d) == ["date", "weekday", "lunar", "rokuyo", "noon_age", "phase", "terms", "zassetsu", "events",
                       "tide"], list(d)
    assert d["tide"] in ("大潮", "中潮", "小潮", "長潮", "若潮"), d
    assert list(d["lunar"]) == ["month", "leap", "day"] and isinstance(d["lunar"]["leap"], bool), d
    assert isinstance(d["noon_age"], float) and isinstance(d["zassetsu"], list), d
    assert d["phase"] is None or list(d["phase"]) == ["name", "time"], d
assert days[24]["lunar"] == {"month": 6, "leap": True, "day": 1}, days[24]
events = json.loads(run("apsides", "2026-01-01", "--format", "json"))
assert [e["time"] for e in events] == sorted(e["time"] for e in events)
for e in events:
    full = e["kind"] in ("largest_full_moon", "smallest_full_moon")
    assert e["kind"] in ("perigee", "apogee") or full, e
    assert list(e) == ["kind", "time", "distance_km"] + (["apparent_diameter_deg"] if full else []), list(e)
    assert e["time"].endswith("+09:00") and isinstance(e["distance_km"], float), e
print("ok")
