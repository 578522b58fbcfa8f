#!/usr/bin/env bash
# One match gives the same replies, byte for byte, on this machine and on 64-bit ARM.
# Its second argument is the ARM build's folder.
arm_build=$(realpath "$2")
source "$(dirname "$0")/common.sh"

blows() {
  for ((round = 0; round < $1; ++round)); do
    printf 'tap AttackPlayer%s\nstep %s\n' $((round % 3 / 2 + 1)) $((round % 7 + 8))
    ((round % 11)) || printf 'down BlockPlayer\nstep 25\nup BlockPlayer\n'
  done
}
{
  printf 'fight 2 6\nstep 125\n'
  blows 60
  printf 'health 0.13 0.8\nstep 560\ntap Againplay\nstep 1\n'
  blows 80
  echo 'health 1 0.2'
  blows 120
  printf 'step 300\nprefs\n'
} >match

play() {
  echo '{"totalwhitestone": 2, "Ina_health": 0.5, "Ina_attack": 0.9}' >save.json
  "$@" --seed 7 --save save.json <match
}
play "$build/playtest" >here
play qemu-aarch64 "$arm_build/playtest" >there

grep -q '"lost":true' here && grep -q '"won":true' here || fail "the match was not lost, revived and won"
cmp here there || fail "the replies differ"
echo "The same $(wc -l <here) replies on both machines."
