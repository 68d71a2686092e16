#!/usr/bin/env bash
# korvel's own options: help and version answer without a display, anything
# else it does not take is refused with a message and status 2 before any
# window opens.
set -u
korvel=$1 version=$2
# No display: a case that tried to open a window would fail here.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# The messages follow the desktop's language; the table below is Japanese.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8 LANG=C.UTF-8

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0
# check LABEL STATUS OUT ERR COMMAND...: runs the command and holds its exit
# status, standard output and standard error (extended regexes) to those.
check() {
  local label=$1 status=$2 out=$3 err=$4
  shift 4
  local actual_out actual_status actual_err
  actual_out=$("$@" 2>"$errors")
  actual_status=$?
  actual_err=$(cat "$errors")
  if [ "$actual_status" != "$status" ] || ! [[ $actual_out =~ $out ]] || ! [[ $actual_err =~ $err ]]; then
    echo "$label: status $actual_status, expected $status"
    echo "  out: $actual_out"
    echo "  err: $actual_err"
    failed=1
  fi
}

# arguments | status | standard output (extended regex) | standard error (extended regex)
while IFS='|' read -r args status out err; do
  [ -z "$args" ] && continue
  read -ra words <<<"$args"
  check "korvel $args" "$status" "$out" "$err" "$korvel" "${words[@]}"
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

# The language: English when the desktop's first language is English,
# Japanese otherwise (C and POSIX too); --lang decides over both.
# locale | languages | arguments | status | standard output | standard error
while IFS='|' read -r locale languages args status out err; do
  [ -z "$locale" ] && continue
  read -ra words <<<"$args"
  check "LC_ALL=$locale LANGUAGE=$languages korvel $args" "$status" "$out" "$err" \
        env -u LANGUAGE ${languages:+LANGUAGE=$languages} LC_ALL="$locale" LANG="$locale" "$korvel" "${words[@]}"
done <<EOT
en_US.UTF-8||--help|0|^Usage: korvel \[options\].*--lang ja.en|^$
ja_JP.UTF-8||--help|0|^使い方: korvel.*--lang ja.en|^$
C.UTF-8||--help|0|^使い方: korvel|^$
C||--help|0|^使い方: korvel|^$
POSIX||--help|0|^使い方: korvel|^$
C.UTF-8|en_GB:ja|--help|0|^Usage: korvel|^$
en_US.UTF-8|ja:en|--help|0|^使い方: korvel|^$
en_US.UTF-8||--lang ja --help|0|^使い方: korvel|^$
ja_JP.UTF-8||--lang en --help|0|^Usage: korvel|^$
ja_JP.UTF-8||--lang=en --help|0|^Usage: korvel|^$
en_US.UTF-8||--bogus|2|^$|^korvel: unknown option: --bogus.*korvel --help
en_US.UTF-8||moon.csv|2|^$|^korvel: no arguments are taken: moon.csv
ja_JP.UTF-8||--lang fr|2|^$|^korvel: --lang には ja か en を指定してください: fr
en_US.UTF-8||--lang EN|2|^$|^korvel: --lang takes ja or en: EN
C.UTF-8||--lang|2|^$|^korvel: オプションに値がありません: --lang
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
