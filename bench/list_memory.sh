#!/bin/sh
# Peak memory (resident set) of korvel-cli over the largest span each list
# command takes, in every format, the output thrown away. The lists are
# written as they are computed, so the figures stay a few MB whatever the
# span. Measures only: nothing here fails on a figure.
# usage: bench/list_memory.sh [KORVEL-CLI]
set -eu
cli=${1:-build/korvel-cli}
[ -x /usr/bin/time ] || { echo "skipped: /usr/bin/time (Debian package time) is missing"; exit 0; }
long_name=$(printf 'x%.0s' $(seq 1 200))
run() {
  label=$1
  shift
  kb=$(/usr/bin/time -f %M "$cli" "$@" 2>&1 >/dev/null | tail -n 1)
  printf '%-58s %8s KB\n' "$label" "$kb"
}
for format in text csv json ics; do
  run "riseset 1900-01-01..2000-03-16 (36,600 days) --sun $format" \
    riseset 1900-01-01 2000-03-16 --sun --format $format
  run "koyomi 1900..2000 (100 years) $format" koyomi 1900-01-01 1999-12-31 --format $format
  run "terms 1600..2600 (1,000 years) $format" terms 1600-01-01 2599-12-31 --format $format
  run "phases 1600..2600 (1,000 years) $format" phases 1600-01-01 2599-12-31 --format $format
done
run "riseset 1,000 days csv, a 200-character place name" \
  riseset 2026-01-01 2028-09-26 --sun --format csv --place "35.6,139.7,$long_name"
run "table 1,000,000 seconds csv" table 2024-01-01 --unit second --count 1000000 --format csv
