#!/usr/bin/env bash
# Completes korvel-cli command lines as bash does and compares the words
# offered with those expected.
set -u
completion=$1
framework=/usr/share/bash-completion/bash_completion
if [ ! -r "$framework" ]; then
  echo "skipped: bash-completion is not installed, whose helpers the completion uses"
  exit 77
fi
# shellcheck source=/dev/null
source "$framework"
# shellcheck source=/dev/null
source "$completion"

# The words offered for the last word of a line ("" = an empty last word),
# sorted and on one line.
offers() {
  COMP_LINE=$1
  COMP_POINT=${#COMP_LINE}
  read -ra COMP_WORDS <<<"$COMP_LINE"
  [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _korvel_cli korvel-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

today=$(date +%F)
year=$(date +%Y)
month=$(date +%Y-%m)
failed=0
# command line | words offered
while IFS='|' read -r line expected; do
  [ -z "$line" ] && continue
  actual=$(offers "$line")
  if [ "$actual" != "$expected" ]; then
    echo "'$line': offered '$actual', expected '$expected'"
    failed=1
  fi
done <<EOT
korvel-cli |--help --version apsides calc eclipses koyomi phases riseset sky table terms
korvel-cli t|table terms
korvel-cli k|koyomi
korvel-cli --|--help --version
korvel-cli calc --|--age --delta-t --format --help --json --reference
korvel-cli calc now --format |json text
korvel-cli sky --|--delta-t --format --help --json --place
korvel-cli table --|--count --delta-t --encoding --format --help --output --past --rebase --reference --step --unit
korvel-cli phases --|--count --delta-t --format --help --output
korvel-cli terms --|--delta-t --format --help --output
korvel-cli koyomi --|--delta-t --format --help --no-lunar --output
korvel-cli koyomi 2027-01-01 --format |csv ics json text
korvel-cli a|apsides
korvel-cli apsides --|--delta-t --format --help --output
korvel-cli apsides 2026-01-01 --format |csv ics json text
korvel-cli eclipses --|--delta-t --format --help --kind --output --place
korvel-cli eclipses 2026-01-01 --kind |lunar solar
korvel-cli eclipses 2026-01-01 --format |csv ics json text
korvel-cli table now --unit |day hour minute month second year
korvel-cli table now --unit m|minute month
korvel-cli table now --format |csv json list tsv
korvel-cli phases now --format |csv ics json text
korvel-cli table now --encoding |cp932 utf-8
korvel-cli table now --count |
korvel-cli calc |$today now
korvel-cli calc 2024-01-05 |00:00:00
korvel-cli phases n|now
korvel-cli koyomi t|today tomorrow
korvel-cli terms |$year $month $today now today tomorrow yesterday
korvel-cli r|riseset
korvel-cli riseset --|--delta-t --format --help --output --place --sun --twilight
korvel-cli riseset now --format |csv ics json text
korvel-cli riseset now --place sa|saga saitama sapporo
korvel-cli sky now --place=os|osaka
korvel-cli sky 2006-09-22 |00:00:00
korvel-cli table now --format=t|tsv
korvel-cli phases now --format=i|ics
EOT
exit $failed
