#!/usr/bin/env bash
# Checks of the program's desktop files and of its Debian package, run by CTest.
#
#   check_package.sh desktop-entry <file.desktop>
#   check_package.sh metainfo <file.metainfo.xml>
#   check_package.sh build <build folder> <package folder>    makes the package with CPack
#   check_package.sh lintian <package folder>
#   check_package.sh control <package folder>
#   check_package.sh files <package folder> <expected list>
#   check_package.sh starts <package folder> <ready_watch.so> <caption> <desktop id>
#   check_package.sh install <build folder> <expected list>
#   check_package.sh install-unbuilt <build folder> <file to leave unbuilt>...
set -euo pipefail

need() {
  if ! command -v "$1" >/dev/null; then
    echo "$1 is missing: scripts/install-deps installs it (Debian package $2)" >&2
    exit 1
  fi
}

the_package() {
  local found=("$1"/bramblox-wiki_*.deb)
  if [ ${#found[@]} -ne 1 ] || ! [ -f "${found[0]}" ]; then
    echo "expected one bramblox-wiki package in $1, found: ${found[*]}" >&2
    exit 1
  fi
  echo "${found[0]}"
}

# copy_of_build <build folder> <copy>: the build's install scripts, pointed at the copy, and
# the built files they install.
copy_of_build() {
  local build script file
  build=$(realpath "$1")
  (cd "$build" && find . -name cmake_install.cmake) | while IFS= read -r script; do
    mkdir -p "$2/$(dirname "$script")"
    sed "s|$build/|$2/|g; s|\"$build\"|\"$2\"|g" "$build/$script" >"$2/$script"
  done
  for file in bramblox-wiki packaging app_icon; do cp -r "$build/$file" "$2/"; done
}

step=$1
shift
case "$step" in
desktop-entry)
  need desktop-file-validate desktop-file-utils
  # Hints (such as two main categories) count as failures too.
  report=$(desktop-file-validate "$1" 2>&1) || { echo "$report"; exit 1; }
  if [ -n "$report" ]; then echo "$report"; exit 1; fi
  ;;
metainfo)
  need appstreamcli appstream
  appstreamcli validate --no-net --explain "$1"
  ;;
build)
  need cpack cmake
  need dpkg-shlibdeps dpkg-dev
  # CPack runs `file` to find the programs whose libraries become dependencies.
  need file file
  rm -f "$2"/bramblox-wiki_*.deb
  cpack --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1 || { cat "$2.log"; exit 1; }
  the_package "$2"
  ;;
lintian)
  need lintian lintian
  deb=$(the_package "$1")
  # Errors fail the check; warnings are printed for a look.
  lintian --fail-on error --display-info "$deb"
  ;;
control)
  deb=$(the_package "$1")
  dpkg-deb -f "$deb" Package Version Section Depends
  fail=0
  expect_field() {
    if ! dpkg-deb -f "$deb" "$1" | grep -Eq "$2"; then
      echo "field $1 does not match: $2" >&2
      fail=1
    fi
  }
  expect_field Package '^bramblox-wiki$'
  expect_field Version '^1\.3\.0\.8$'
  expect_field Section '^utils$'
  # The font the window draws Chinese with, and the libraries the program links, which
  # dpkg-shlibdeps found (Qt's GUI library brings the platform plugins with it).
  for dependency in fonts-arphic-gbsn00lp libqt6widgets6 libqt6gui6 libqt6core6 libpng16-16 \
    libxcb1 libstdc\\+\\+6 libc6; do
    expect_field Depends "(^|, )$dependency( |,|$)"
  done
  exit $fail
  ;;
files)
  deb=$(the_package "$1")
  # Mode, owner and path of every entry; sizes and dates change with every build.
  dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' | LC_ALL=C sort |
    diff -u <(grep -v '^#' "$2") - ||
    { echo "the package's files differ from $2 (- expected, + packaged)" >&2; exit 1; }
  ;;
starts)
  deb=$(the_package "$1")
  watch=$(realpath "$2")
  if ! [ -f "$watch" ]; then
    echo "no caption watcher at $2" >&2
    exit 1
  fi
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  dpkg -x "$deb" "$root"
  # A bare environment, so nothing of the build tree helps the program along.
  status=0
  output=$(cd "$root" && env -i PATH=/usr/bin:/bin HOME="$root" XDG_RUNTIME_DIR="$root" \
    QT_QPA_PLATFORM=offscreen LD_PRELOAD="$watch" timeout 60 "$root/usr/bin/bramblox-wiki") ||
    status=$?
  echo "$output"
  fail=0
  expect_line() {
    if ! grep -Fxq "$1" <<<"$output"; then
      echo "expected the line: $1" >&2
      fail=1
    fi
  }
  if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status" >&2
    fail=1
  fi
  expect_line "caption $3"
  expect_line "window_icon_sizes 16 24 32 48 64 128 256"
  expect_line "desktop_file_name $4"
  exit $fail
  ;;
install)
  # The README's lines: install under a prefix, then uninstall from the manifest. On a copy of
  # the build, so that the build's own install_manifest.txt stays the user's.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  copy_of_build "$1" "$work/build"
  cmake --install "$work/build" --prefix "$work/local" --strip >/dev/null
  # The same files as the package, which has them under /usr.
  (cd "$work/local" && find . ! -type d | LC_ALL=C sort) |
    diff -u <(grep -v '^#' "$2" | awk '$1 !~ /^d/ { sub("^./usr/", "./", $3); print $3 }' |
      LC_ALL=C sort) - ||
    { echo "the installed files differ from $2 (- expected, + installed)" >&2; exit 1; }
  xargs -d '\n' rm <"$work/build/install_manifest.txt"
  left=$(find "$work/local" ! -type d)
  if [ -n "$left" ]; then
    echo "left after uninstalling: $left" >&2
    exit 1
  fi
  ;;
install-unbuilt)
  # A build that lacks some of the files it installs: installing must copy nothing.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  copy_of_build "$1" "$work/build"
  copy=$work/build
  shift
  for file in "$@"; do rm -r "${copy:?}/$file"; done
  status=0
  output=$(cmake --install "$copy" --prefix "$work/local" 2>&1) || status=$?
  fail=0
  if [ $status -eq 0 ]; then
    echo "installing did not fail" >&2
    fail=1
  fi
  if [ -e "$work/local" ] && [ -n "$(find "$work/local" ! -type d)" ]; then
    echo "files were copied: $(find "$work/local" ! -type d)" >&2
    fail=1
  fi
  for file in "$@"; do
    if ! grep -qF "$copy/$file" <<<"$output"; then
      echo "the message does not name $file" >&2
      fail=1
    fi
  done
  if ! grep -qF "install_files" <<<"$output"; then
    echo "the message does not say what to build" >&2
    fail=1
  fi
  if [ $fail -ne 0 ]; then echo "$output" >&2; fi
  exit $fail
  ;;
*)
  echo "unknown step $step" >&2
  exit 2
  ;;
esac
