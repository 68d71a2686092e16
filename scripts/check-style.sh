#!/usr/bin/env bash
# Checks the sources under src/ against .clang-format and .clang-tidy.
# clang-tidy's findings fail the check. clang-format's are reported, file by
# file, and fail it only with STRICT_FORMAT=1: files written before the
# style was committed are reformatted in one change of their own.
# Uses the compile commands of BUILD_DIR (build by default), configuring it
# when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"

mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h')
mapfile -t units < <(git ls-files 'src/*.cpp')

unformatted=()
for f in "${sources[@]}"; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then unformatted+=("$f"); fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "clang-format: ${#unformatted[@]} file(s) differ from .clang-format:"
  printf '  %s\n' "${unformatted[@]}"
  if [ "${STRICT_FORMAT:-0}" = 1 ]; then exit 1; fi
else
  echo "clang-format: every file under src/ is formatted"
fi

if [ ! -f "$build_dir/compile_commands.json" ]; then
  cmake -S . -B "$build_dir" >/dev/null
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build_dir" --quiet >"$log" 2>/dev/null || status=$?
if [ "$status" -ne 0 ] || grep -q ': \(warning\|error\):' "$log"; then
  cat "$log"
  echo "clang-tidy: findings above"
  exit 1
fi
echo "clang-tidy: no findings in ${#units[@]} files"
