#!/usr/bin/env bash
# The real executable in a real window: from the title to a won fight, by mouse and keys.
source "$(dirname "$0")/common.sh"

start_display
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=audio.raw

"$build/eighteen-gates" --size 640x360 --save save.json --debug-log >debug.log 2>errors.log &
game=$!

# Coordinates are UI units, of which this window shows two to a pixel.
is_primary_button() {
  local red blue
  read -r red blue < <(import -window root -crop "1x1+$(($1 / 2))+$(($2 / 2))" -format '%[fx:int(255*r)] %[fx:int(255*b)]\n' info:)
  ((red > 220 && blue < 90))
}
click() { xdotool mousemove $(($1 / 2)) $(($2 / 2)) click 1; }
click_primary_button() {
  eventually "$1 did not appear" is_primary_button "$2" "$3"
  click "$2" "$3"
}
click_until() {
  click "$1" "$2"
  "${@:3}"
}
loudest_sample() { od -An -v -td2 -w2 audio.raw | awk '$1 > most { most = $1 } END { print most + 0 }'; }
punch_until_paid() {
  xdotool key j
  grep -q '"totalcoin": 500' save.json
}
escape_until() {
  "$@" && return
  xdotool key Escape
  sleep 2
  return 1
}

click_primary_button "the title's Play" 550 548
click_primary_button "the first menu's Main Menu" 950 354
click_primary_button "the main menu's Fight" 950 264
click_primary_button "the roster's Play" 1030 666
eventually "level 1 did not start" click_until 290 180 grep -q lost: debug.log

eventually "J did not win the fight" punch_until_paid
# The opponent's punch is played at less than half the volume, and cannot reach this.
(($(loudest_sample) > 17000)) || fail "the player's punch was not heard"
eventually "the results did not show" grep -q hquishqis debug.log

click 390 572  # Menu
eventually "the main menu did not come back" is_primary_button 950 264
eventually "Escape did not lead to the quit popup" escape_until is_primary_button 690 470
click 520 470  # Quit
wait "$game" || fail "the game ended with status $?"
! grep -E '^(error|eighteen-gates):' errors.log || fail "errors were logged"
