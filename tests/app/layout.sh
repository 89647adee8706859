#!/usr/bin/env bash
# Every C++ source the project keeps is laid out as .clang-format says, so a change that forgets it fails here and
# not at the next reader.
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files '*.h' '*.cpp' '*.cc')
else
    mapfile -t sources < <(find src tests tools bench -name '*.h' -o -name '*.cpp' -o -name '*.cc' | sort)
fi
(( ${#sources[@]} > 0 )) || { echo "no sources found under $1" >&2; exit 1; }
clang-format --dry-run --Werror "${sources[@]}"
echo "${#sources[@]} sources laid out"
