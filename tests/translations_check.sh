#!/usr/bin/env bash
# The English translation covers every text of the windows as the sources
# stand: lupdate, run on a copy of korvel_en.ts, finds no text that is new,
# gone or left unfinished. A text added without its English fails here;
# `cmake --build build --target korvel_lupdate` brings it into the file.
set -u
lupdate=$1 sources=$2 ts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/korvel_en.ts"
mapfile -t files < <(find "$sources/ui" "$sources/core" -name '*.cpp' -o -name '*.h' | sort)
"$lupdate" -silent -no-obsolete -locations none -I "$sources" -tr-function-alias QT_TRANSLATE_NOOP+=KORVEL_TEXT_NOOP \
  "${files[@]}" -ts "$work/korvel_en.ts" || { echo "lupdate failed"; exit 1; }
failed=0
if ! cmp -s "$ts" "$work/korvel_en.ts"; then
  echo "korvel_en.ts does not match the sources:"
  diff -u "$ts" "$work/korvel_en.ts" | head -40
  failed=1
fi
if grep -q 'type="unfinished"' "$work/korvel_en.ts"; then
  echo "texts without their English:"
  grep -B2 'type="unfinished"' "$work/korvel_en.ts" | grep '<source>'
  failed=1
fi
exit $failed
