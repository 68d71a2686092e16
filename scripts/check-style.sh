#!/usr/bin/env bash
# Checks the sources under src/ against .clang-format and .clang-tidy.
# Both fail the check: clang-tidy's findings, and every file that differs
# from .clang-format (listed, so that `clang-format -i` on them mends it).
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
  exit 1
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
