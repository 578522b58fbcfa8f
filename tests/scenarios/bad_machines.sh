#!/usr/bin/env bash
# What the game says on a machine that lacks something.
source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER

refuses() {
  ! timeout 60 "$build/eighteen-gates" --save save.json 2>said || fail "it ran with $1"
  [[ $(wc -l <said) == 1 ]] && grep -q "$2" said || fail "with $1 it said: $(<said)"
}
refuses "no display" "no display"
SDL_VIDEODRIVER=dummy refuses "no OpenGL ES" "OpenGL ES 3.0"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=missing \
  "$build/eighteen-gates" --size 320x240 --save save.json 2>said &
eventually "it did not run without sound" test -s save.json
kill $!
wait $! || fail "it did not end cleanly"
[[ $(wc -l <said) == 1 ]] && grep -q "no sound" said || fail "without sound it said: $(<said)"
