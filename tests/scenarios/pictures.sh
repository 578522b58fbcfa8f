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
  echo "health 0 1"; shot 120
} | "$build/playtest" --size 800x480 >replies

! grep -v '^{"ok":true,.*"errors":0,' replies || fail "a command was refused or an error logged"
for file in *.png; do
  [[ $(identify -format %wx%h "$file") == 800x480 ]] || fail "$file has the wrong size"
  (($(colours_of "$file") > 2000)) || fail "$file is nearly blank"
done
echo "shot missing/folder.png" | "$build/playtest" | grep -q '^{"ok":false' || fail "a failed shot passed"
