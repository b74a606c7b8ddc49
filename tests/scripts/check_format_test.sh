#!/usr/bin/env bash
# scripts/check-format run on small source trees, with and without git: it names each file that
# is not formatted, fails when it finds nothing to check or cannot run, and never passes on
# nothing.
#
#   check_format_test.sh <source folder>
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A PATH with the programs the script uses but git, and one without clang-format either.
mkdir "$work/no-git" "$work/no-tools"
for program in bash env dirname cat cmp find sed sort tr mktemp rm; do
  ln -s "$(command -v "$program")" "$work/no-git/$program"
  ln -s "$(command -v "$program")" "$work/no-tools/$program"
done
ln -s "$(command -v clang-format)" "$work/no-git/clang-format"
with_git=/usr/bin:/bin:/usr/sbin:/sbin

formatted_source=$'int answer() {\n    return 42;\n}\n'
unformatted_source=$'int  answer( ) { return 42; }\n'

# A source tree of its own: the script under test, the layout rules and the given files, each
# "path=formatted" or "path=unformatted".
make_tree() {
  local tree=$1
  shift
  mkdir -p "$tree/scripts"
  cp "$source_dir/scripts/check-format" "$tree/scripts/"
  cp "$source_dir/.clang-format" "$tree/"
  for entry in "$@"; do
    local path=${entry%%=*} kind=${entry#*=}
    mkdir -p "$(dirname "$tree/$path")"
    if [ "$kind" = formatted ]; then
      printf '%s' "$formatted_source" >"$tree/$path"
    else
      printf '%s' "$unformatted_source" >"$tree/$path"
    fi
  done
}

make_repository() {
  git -C "$1" init -q
  git -C "$1" add -A
  git -C "$1" -c user.name=test -c user.email=test@example.invalid commit -qm tree
}

failures=0
# check <name> <PATH> <tree> <expected exit: pass|fail> <text the output must hold>
#       [<text it must not hold>]
check() {
  local name=$1 path=$2 tree=$3 expected=$4 must=$5 must_not=${6:-}
  local output status=0
  output=$(env -i HOME="$work" PATH="$path" bash "$tree/scripts/check-format" 2>&1) || status=$?
  local verdict=ok
  if [ "$expected" = pass ] && [ $status -ne 0 ]; then verdict="exit $status, expected 0"; fi
  if [ "$expected" = fail ] && [ $status -eq 0 ]; then verdict="exit 0, expected a failure"; fi
  if ! grep -qF -- "$must" <<<"$output"; then verdict="output lacks \"$must\""; fi
  if [ -n "$must_not" ] && grep -qF -- "$must_not" <<<"$output"; then
    verdict="output holds \"$must_not\""
  fi
  if [ "$verdict" = ok ]; then
    echo "PASS $name"
  else
    echo "FAIL $name: $verdict"
    sed 's/^/     | /' <<<"$output"
    failures=$((failures + 1))
  fi
}

tree=$work/no-git-mixed
make_tree "$tree" app/good.cpp=formatted app/bad.h=unformatted
check "without git: names the unformatted file" "$work/no-git" "$tree" fail "app/bad.h" "app/good.cpp"

tree=$work/no-git-clean
make_tree "$tree" app/good.cpp=formatted data/good.h=formatted
check "without git: counts every file it checked" "$work/no-git" "$tree" pass "2 C++ files"

tree=$work/no-git-build
make_tree "$tree" app/good.cpp=formatted build/default/generated.cpp=unformatted \
  .hidden/skipped.cpp=unformatted
check "without git: skips build/ and hidden folders" "$work/no-git" "$tree" pass "1 C++ files"

tree=$work/no-git-empty
make_tree "$tree" README.md=formatted
check "without git: no C++ file is a failure" "$work/no-git" "$tree" fail "found no C++ file"

tree=$work/no-clang-format
make_tree "$tree" app/good.cpp=formatted
check "without clang-format: fails and says so" "$work/no-tools" "$tree" fail "clang-format is missing"

tree=$work/git-not-a-checkout
make_tree "$tree" app/bad.cpp=unformatted
check "git present, no checkout: checks the files" "$with_git" "$tree" fail "app/bad.cpp"

tree=$work/git-checkout
make_tree "$tree" app/good.cpp=formatted app/bad.cpp=unformatted
make_repository "$tree"
check "in a checkout: names the unformatted file" "$with_git" "$tree" fail "app/bad.cpp" "app/good.cpp"

tree=$work/git-new-file
make_tree "$tree" app/good.cpp=formatted
make_repository "$tree"
make_tree "$tree" app/new.cpp=unformatted ignored/skip.cpp=unformatted
echo "/ignored/" >"$tree/.gitignore"
check "in a checkout: new files count, ignored ones do not" "$with_git" "$tree" fail "app/new.cpp" \
  "ignored/skip.cpp"

tree=$work/git-deleted-file
make_tree "$tree" app/good.cpp=formatted app/gone.cpp=formatted
make_repository "$tree"
rm "$tree/app/gone.cpp"
check "in a checkout: a deleted file is skipped" "$with_git" "$tree" pass "1 C++ files"

if [ $failures -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
