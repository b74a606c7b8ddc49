# Shell functions for the scripts that take a while, so that a long run says where it is.
# Source it, then:
#   step <n> <of> <what>     prints "[n/of] what", and how long the step before took
#   configure <preset>       configures a preset quietly; prints CMake's output if it fails

step() {
  if [ -n "${STEP_STARTED:-}" ]; then
    echo "    (took $(elapsed $((SECONDS - STEP_STARTED))))"
  fi
  STEP_STARTED=$SECONDS
  echo
  echo "[$1/$2] $3"
}

elapsed() {
  if [ "$1" -lt 60 ]; then echo "$1 s"; else echo "$(($1 / 60)) min $(($1 % 60)) s"; fi
}

configure() {
  local log
  # The first time this takes half a minute with nothing else to show.
  echo "configuring (cmake --preset $1)"
  log=$(mktemp)
  if ! cmake --preset "$1" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "Configuring the $1 build failed (output above)." >&2
    return 1
  fi
  rm -f "$log"
}
