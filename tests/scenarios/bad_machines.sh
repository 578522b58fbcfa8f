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
  "$build/eighteen-gates" --size 320x240 --save save.json 2>first_said &
eventually "it did not run without sound" test -s save.json
refuses "another copy running" "another copy"
kill $!
wait $! || fail "it did not end cleanly"
[[ $(wc -l <first_said) == 1 ]] && grep -q "no sound" first_said ||
  fail "without sound it said: $(<first_said)"

# Where in its frame the game is at that moment is luck, hence several rounds.
for round in 1 2 3 4; do
  start_display
  server=$!
  SDL_AUDIODRIVER=dummy "$build/eighteen-gates" --size 640x360 --save "$round.json" 2>said &
  game=$!
  eventually "it did not start" test -s "$round.json"
  sleep 1
  kill "$server"
  if ! timeout 8 tail --pid="$game" --sleep-interval=0.1 -f /dev/null; then
    kill -KILL "$game"
    fail "it did not end with its X server"
  fi
done
