# Shared by the scenarios that run the real programs. Their one argument is the build folder.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
clean_up() {
  for job in $(jobs -p); do
    kill "$job" 2>/dev/null && wait "$job" || true
  done
  rm -rf "$work"
}
trap clean_up EXIT
cd "$work"

# Mesa keeps memory until the process ends. The tests without a window do look for leaks.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $*" >&2
  [[ ! -f errors.log ]] || cat errors.log >&2
  exit 1
}

# eventually WHAT COMMAND...: waits up to a minute for the command to succeed.
eventually() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.2
  done
}

# Starts an X server for the rest of the scenario, as the latest job.
start_display() {
  rm -f display
  # Left to itself it restarts whenever its last client leaves, which can drop a game that is starting.
  Xvfb -noreset -displayfd 3 -screen 0 640x360x24 3>display 2>/dev/null &
  eventually "Xvfb did not start" test -s display
  export DISPLAY=:$(<display) SDL_VIDEODRIVER=x11
}

# Prints how many colours a picture has, which tells a drawn screen from a blank one.
colours_of() { identify -format %k "$1"; }
