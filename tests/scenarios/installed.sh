#!/usr/bin/env bash
# An installed copy runs from any folder, and has the fonts' licences with it.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix prefix >/dev/null
[[ $(grep -rl "SIL OPEN FONT LICENSE" prefix --include='*.txt' | wc -l) == 2 ]] || fail "a licence is missing"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data \
  prefix/bin/eighteen-gates --size 320x240 2>said &
eventually "nothing was saved in the data folder" test -s data/eighteen-gates/save.json
kill $!
wait $! || fail "it did not end cleanly"
[[ ! -s said ]] || fail "it said: $(<said)"
