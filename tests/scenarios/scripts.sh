#!/usr/bin/env bash
# The project's own scripts: the check of the layers, and the installing of packages.
root=$(realpath "$(dirname "$0")/../..")
source "$root/tests/scenarios/common.sh"

is_caught() {
  rm -rf src && cp -r "$root/src" src
  (cd src && eval "$1")
  ! "$root/scripts/check_layers.sh" src 2>/dev/null || fail "the layers passed after: $1"
}
is_caught 'rm -r roster'
is_caught 'echo "#include <content/game.h>" >>engine/log.h'
is_caught 'echo "#include \"engine/../content/game.h\"" >>engine/log.h'
is_caught 'echo "#  include <SDL2/SDL.h>" >>match/health.h'
is_caught 'echo "#include \"content/costumes/kit.h\"" >>content/fight/aim.h'
is_caught 'mkdir stray && touch stray/file.h'

# A machine whose apt knows one package, and which has only the programs that are put in "bin".
mkdir bin
program() { printf '#!/bin/sh\n%s\n' "$2" >"bin/$1" && chmod +x "bin/$1"; }
program apt-get 'case "$*" in *unknown*) exit 100 ;; *-y*known) echo known >installed ;; esac'
program sudo '"$@"'
ln -s "$(command -v env)" bin/
needs() { (source "$root/scripts/packages.sh" && PATH=$work/bin && need "$@") 2>said; }

! needs known unknown || fail "it went on without a compiler"
[[ -f installed ]] || fail "one unknown name kept the other from being installed"
grep -q "Please install: c++" said || fail "it said: $(<said)"
for name in c++ cmake ninja pkg-config; do program "$name" true; done
rm bin/sudo
needs unknown || fail "it did not try with what is there"
grep -q "Could not install: unknown" said || fail "it said: $(<said)"
