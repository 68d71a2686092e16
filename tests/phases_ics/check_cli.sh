#!/bin/sh
# korvel-cli's phases of 2027 as an iCalendar file and as JSON, compared by a
# real iCalendar parser. Exit 77 (skipped) when python3 is missing.
# usage: check_cli.sh KORVEL-CLI CHECK-SCRIPT FOLDER
set -e
cli=$1 script=$2 dir=$3
command -v python3 >/dev/null 2>&1 || { echo "skipped: python3 is missing"; exit 77; }
SOURCE_DATE_EPOCH=1767225600 "$cli" phases 2027-01-01 --format ics --output "$dir/phases.ics"
"$cli" phases 2027-01-01 --format json --output "$dir/phases.json"
exec python3 "$script" "$dir/phases.ics" "$dir/phases.json"
