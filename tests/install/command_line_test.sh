#!/usr/bin/env bash
# korvel's own options: help and version answer without a display, anything
# else it does not take is refused with a message and status 2 before any
# window opens.
set -u
korvel=$1 version=$2
# No display: a case that tried to open a window would fail here.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0
# arguments | status | standard output (extended regex) | standard error (extended regex)
while IFS='|' read -r args status out err; do
  [ -z "$args" ] && continue
  read -ra words <<<"$args"
  actual_out=$("$korvel" "${words[@]}" 2>"$errors")
  actual_status=$?
  actual_err=$(cat "$errors")
  if [ "$actual_status" != "$status" ] || ! [[ $actual_out =~ $out ]] || ! [[ $actual_err =~ $err ]]; then
    echo "korvel $args: status $actual_status, expected $status"
    echo "  out: $actual_out"
    echo "  err: $actual_err"
    failed=1
  fi
done <<EOT
--help|0|^使い方: korvel \[オプション\].*--version|^$
-h|0|^使い方: korvel|^$
--version|0|^korvel ${version//./\\.}$|^$
-v|0|^korvel ${version//./\\.}$|^$
-style fusion --version|0|^korvel |^$
-platform=offscreen --help|0|^使い方|^$
--bogus|2|^$|^korvel: 不明なオプションです: --bogus.*korvel --help
-x --help|2|^$|^korvel: 不明なオプションです: -x
-style|2|^$|^korvel: オプションに値がありません: -style
moon.csv|2|^$|^korvel: 引数は受け付けません: moon.csv
-- --help|2|^$|^korvel: 引数は受け付けません: --help
EOT
# Help or version that cannot be written is a failure, not a success.
for option in --help --version; do
  if [ -w /dev/full ]; then
    "$korvel" "$option" >/dev/full 2>/dev/null
    status=$?
    if [ "$status" != 1 ]; then
      echo "korvel $option >/dev/full: status $status, expected 1"
      failed=1
    fi
  fi
done
exit $failed
