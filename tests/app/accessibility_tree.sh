#!/usr/bin/env bash
# Runs accessibility_tree.py against the program given: on a virtual X server,
# in a private D-Bus session that starts the AT-SPI bus on demand.
set -euo pipefail
here=$(dirname "$0")
program=$1
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAULT: $tool is missing (scripts/install-deps installs xvfb, dbus-daemon, at-spi2-core)" >&2
    exit 1
  fi
done
source "$here/../../scripts/xvfb.sh"
start_xvfb
dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree.py" "$program"
