#!/usr/bin/env bash
# The house style: clang-format (.clang-format) over every source, and the
# naming rules of .clang-tidy over src/ (rules and engine; the Qt views keep
# Qt's names where they override Qt). Each tool runs only when it is
# installed; scripts/install-deps.sh --lint installs both. Fails when either
# reports something.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

status=0
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp')

if command -v clang-format >/dev/null; then
  unformatted=()
  for f in "${sources[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
  done
  if [[ ${#unformatted[@]} -gt 0 ]]; then
    echo "lint: clang-format would change ${#unformatted[@]} files (clang-format -i FILE fixes one):"
    printf '  %s\n' "${unformatted[@]}"
    status=1
  fi
else
  echo "lint: clang-format is not installed; skipped"
fi

if command -v clang-tidy >/dev/null; then
  if [[ ! -f build/debug/compile_commands.json ]]; then
    echo "lint: clang-tidy needs build/debug/compile_commands.json (make debug)"
    status=1
  else
    mapfile -t rules < <(git ls-files 'src/engine/*.cpp' 'src/game/*.cpp' 'src/content_check/*.cpp')
    # Three at a time where run-clang-tidy is there (the machine is shared).
    if command -v run-clang-tidy >/dev/null; then
      run-clang-tidy -p build/debug -j 3 -quiet "${rules[@]}" 2>/dev/null | grep -E 'warning:|error:' | sort -u && status=1
    else
      clang-tidy -p build/debug --quiet "${rules[@]}" 2>/dev/null | grep -E 'warning:|error:' && status=1
    fi
  fi
else
  echo "lint: clang-tidy is not installed; skipped"
fi

[[ $status -eq 0 ]] && echo "lint: clean"
exit $status
