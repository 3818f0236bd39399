#!/usr/bin/env bash
# Fails, naming each file and line, when a C++ source tracked by git is not laid out as the
# repo's .clang-format says. Fix with: clang-format -i FILE...
#   tools/check-format.sh            every tracked .cpp and .h
#   tools/check-format.sh FILE...    only those files
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-clang-format}"

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
fi
[ ${#files[@]} -eq 0 ] && exit 0

if ! report=$("$clang_format" --dry-run -Werror "${files[@]}" 2>&1); then
  printf '%s\n' "$report" >&2
  # One line per file that differs, from clang-format's "FILE:LINE:COL: error: ..." lines.
  differing=$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
  echo "check-format: these files differ from .clang-format (clang-format -i fixes them):" >&2
  printf '%s\n' "${differing:-(clang-format failed; see above)}" | sed 's/^/  /' >&2
  exit 1
fi
echo "check-format: all ${#files[@]} checked files follow .clang-format"
