#!/usr/bin/env bash
# scripts/install-deps against stand-ins for id, sudo, dpkg-query and apt-get: what a user
# without sudo is told, that apt runs without questions or the debconf warning, and the
# progress lines made of apt's output.
#
#   install_deps_test.sh <source folder>
set -euo pipefail
script=$(cd "$1" && pwd)/scripts/install-deps
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The programs the script and the stand-ins use, and nothing else: no sudo unless a case puts
# one in.
system=$work/system
mkdir "$system"
for program in bash sh env grep cat dirname; do
  ln -s "$(command -v "$program")" "$system/$program"
done

# What apt-get prints while it installs two packages (stdout), one warning among them.
cat >"$work/apt-output" <<'OUT'
Reading package lists...
Building dependency tree...
The following NEW packages will be installed:
  libfoo1 foo-tools
1 upgraded, 1 newly installed, 0 to remove and 0 not upgraded.
Need to get 1234 kB of archives.
After this operation, 5678 kB of additional disk space will be used.
Get:1 http://deb.debian.org/debian bookworm/main amd64 libfoo1 amd64 1.0-1 [1000 kB]
Get:2 http://deb.debian.org/debian bookworm/main amd64 foo-tools amd64 1.0-1 [234 kB]
Fetched 1234 kB in 1s (1234 kB/s)
Selecting previously unselected package libfoo1:amd64.
(Reading database ... 6000 files and directories currently installed.)
Preparing to unpack .../libfoo1_1.0-1_amd64.deb ...
Unpacking libfoo1:amd64 (1.0-1) ...
Setting up libfoo1:amd64 (1.0-1) ...
update-alternatives: using /usr/bin/foo to provide /usr/bin/bar (bar) in auto mode
Setting up foo-tools (1.0-1) ...
W: an unexpected line
invoke-rc.d: could not determine current runlevel
Processing triggers for libc-bin (2.36-9) ...
OUT
# dpkg's lines reach apt's output through a terminal, with a carriage return at the end.
printf 'invoke-rc.d: could not determine current runlevel\r\n' \
  >>"$work/apt-output"

# stand_ins <folder> <uid> <installed: yes|no> <sudo: none|works|refuses> <apt install: ok|fails>
stand_ins() {
  local bin=$1
  mkdir -p "$bin"
  cat >"$bin/id" <<STAND_IN
#!/bin/sh
case "\$1" in -u) echo $2 ;; *) echo newcomer ;; esac
STAND_IN
  cat >"$bin/dpkg-query" <<STAND_IN
#!/bin/sh
[ $3 = yes ] && printf 'install ok installed'
STAND_IN
  cat >"$bin/apt-get" <<STAND_IN
#!/bin/sh
echo "apt-get \$* | DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-} DEBCONF_NOWARNINGS=\${DEBCONF_NOWARNINGS:-}" >>"$bin/calls"
case "\$*" in *update*) echo "Get:1 http://deb.debian.org/debian bookworm InRelease [151 kB]" ;; esac
case "\$*" in *install*)
  cat "$work/apt-output"
  [ $5 = ok ] || { echo "E: Unable to fetch some archives" >&2; exit 100; } ;;
esac
STAND_IN
  case $4 in
  works) printf '#!/bin/sh\necho "sudo $*" >>"%s/calls"\nexec "$@"\n' "$bin" >"$bin/sudo" ;;
  refuses)
    printf '#!/bin/sh\necho "newcomer is not in the sudoers file." >&2\nexit 1\n' >"$bin/sudo"
    ;;
  esac
  chmod +x "$bin"/*
}

failures=0
# check <name> <stand-ins...> -- <expected exit: pass|fail> <lines the output must hold...>
#       [! <line it must not hold>...]
check() {
  local name=$1 bin=$work/case-$((++case_number))
  shift
  stand_ins "$bin" "$1" "$2" "$3" "$4"
  shift 4
  local expected=$1
  shift
  local output status=0
  output=$(env -i HOME="$work" PATH="$bin:$system" bash "$script" 2>&1) || status=$?
  output+=$'\n'$(cat "$bin/calls" 2>/dev/null || true)
  local verdict=ok negate=no
  if [ "$expected" = pass ] && [ $status -ne 0 ]; then verdict="exit $status, expected 0"; fi
  if [ "$expected" = fail ] && [ $status -eq 0 ]; then verdict="exit 0, expected a failure"; fi
  for text in "$@"; do
    if [ "$text" = '!' ]; then negate=yes; continue; fi
    if [ $negate = no ] && ! grep -qF -- "$text" <<<"$output"; then verdict="lacks \"$text\""; fi
    if [ $negate = yes ] && grep -qF -- "$text" <<<"$output"; then verdict="holds \"$text\""; fi
  done
  if [ "$verdict" = ok ]; then
    echo "PASS $name"
  else
    echo "FAIL $name: $verdict"
    sed 's/^/     | /' <<<"$output"
    failures=$((failures + 1))
  fi
}
case_number=0

check "nothing missing: nothing done" 1000 yes none ok pass ! "apt-get" ! "Installing"
check "user without sudo: told how to install as root" 1000 no none ok fail \
  "sudo is not installed" "su -c '$(dirname "$script")/install-deps'" "adduser newcomer sudo" "clang-format" \
  ! "apt-get update"
check "user whom sudo refuses: told how to install as root" 1000 no refuses ok fail \
  "not in the sudoers file" "su -c '$(dirname "$script")/install-deps'"
check "user with sudo: apt through sudo, no questions, no debconf warning" 1000 no works ok pass \
  "sudo env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes" \
  "DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes"
check "root: apt without sudo; one line per package, with counts" 0 no none ok pass \
  "  1 upgraded, 1 newly installed" "  Need to get 1234 kB" "  After this operation" \
  "  [1/2] downloaded libfoo1" "  [2/2] downloaded foo-tools" "  [1/2] set up libfoo1" \
  "  [2/2] set up foo-tools" "  [1/2] unpacked libfoo1" "  W: an unexpected line" \
  "Installed the Debian packages." "    Get:1 http://deb.debian.org/debian bookworm InRelease" \
  ! "Unpacking" ! "Preparing to unpack" ! "runlevel" ! "update-alternatives" ! "Processing triggers" \
  ! "sudo "
check "apt failing: the script fails too" 0 no none fails fail "E: Unable to fetch" \
  "apt-get install failed" ! "Installed the Debian packages."

if [ $failures -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
