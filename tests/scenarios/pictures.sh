#!/usr/bin/env bash
# playtest draws every kind of screen with the real renderer, and every picture and font loads.
source "$(dirname "$0")/common.sh"

picture=0
shot() { printf 'step %s\nshot %s.png\n' "${1:-20}" $((++picture)); }
through() { for handler; do echo "tap $handler" && shot; done; }
{
  shot 0
  through gotoStartmenu gotoupcomingplayerinfo gotoubpcomingcgaracterpage finalMenu gotohelp gotomenu \
    gotostore gotoshop gotolevelselection gotolevelselection
  echo "touch 180 120"
  shot; shot 60; shot 60; shot 70
  echo "health 1 0"
  shot 120; shot 220
  echo "fight 18 14"; shot 130
  printf 'fight 12 14\nstep 122\nshot fight.png\nhealth 0 1\n'; shot 120
  printf 'tap cpmpletedie\nstep 1\ntap okaydefeatedclick\nstep 9\n'
  printf 'tap nextcharacter\nstep 1\nshot first.png\nstep 1\nshot second.png\n'
} | "$build/playtest" --size 800x480 >replies

! grep -v '^{"ok":true,.*"errors":0,' replies || fail "a command was refused or an error logged"
for file in *.png; do
  [[ $(identify -format %wx%h "$file") == 800x480 ]] || fail "$file has the wrong size"
  (($(colours_of "$file") > 2000)) || fail "$file is nearly blank"
done

# shows FILE AREA COLOUR WHAT: the arena has none of these colours there.
shows() {
  local pixels
  pixels=$(convert "$1" -crop "$2" -fuzz 9% -fill black +opaque "$3" -fuzz 0 -fill white +opaque black \
    -format '%[fx:round(mean * w * h)]' info:)
  ((pixels > 150)) || fail "$1 lacks $4"
}
shows fight.png 300x300+100+100 '#69A444' "the Green Orc"
shows fight.png 60x60+15+12 '#69A444' "the Green Orc's portrait"
shows first.png 300x300+100+100 '#17A7A0' "Ina"
changed=$(compare -metric AE -fuzz 20% first.png second.png null: 2>&1) || true
((changed < 1500)) || fail "a fighter's first frame is unlike its second, in $changed pixels"

echo "shot missing/folder.png" | "$build/playtest" | grep -q '^{"ok":false' || fail "a failed shot passed"
