#!/usr/bin/env bash
# Runs accessibility_tree.py against the program given: on a virtual X server,
# in a private D-Bus session that starts the AT-SPI bus on demand.
set -euo pipefail
here=$(dirname "$0")
program=$1
source "$here/../../scripts/xvfb.sh"
start_xvfb
dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree.py" "$program"
