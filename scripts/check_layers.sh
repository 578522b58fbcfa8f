#!/usr/bin/env bash
# Includes run one way: app > content > the script folders > roster > engine, and
# app > platform > engine. Only the platform knows SDL and GL, and the game has no sculptor.
# It checks "src", or the folder that it is given.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

scripts='match|player|opponent|frontend'
shared='engine|roster|content/(drawing|physique)'
content="$shared|$scripts|content/(arena|fight|fighters|scenes|game)"
declare -A may_include=(
  [engine]='engine'
  [platform]='engine|platform'
  [roster]='engine|roster'
  [match]="engine|roster|$scripts"
  [player]="engine|roster|$scripts"
  [opponent]="engine|roster|$scripts"
  [frontend]="engine|roster|$scripts"
  [content/drawing]='engine|content/drawing'
  [content/physique]='engine|roster|content/physique'
  [content/sculpt]='engine|content/(drawing|sculpt)'
  [content/costumes]="$shared|content/(sculpt|costumes)"
  [content/fighters]="$shared|content/fighters"
  [content/arena]="$content"
  [content/fight]="$content"
  [content/scenes]="$content"
  [content]="$content"
  [app]="$content|platform|app"
)

status=0
complain() {
  echo "$*" >&2
  status=1
}

for folder in "${!may_include[@]}"; do
  [[ -d $folder ]] || complain "the layer $folder is missing"
done

while read -r file; do
  folder=$(dirname "$file")
  if [[ ! -v may_include[$folder] ]]; then
    complain "$file is in no layer"
    continue
  fi
  while read -r bracket header; do
    if [[ $bracket == '"' || -e ${header%%/*} ]]; then
      [[ $header =~ ^(${may_include[$folder]})[/.] && $header != *..* ]] && continue
    else
      [[ $folder == platform || ! $header =~ ^(SDL|E?GL) ]] && continue
    fi
    complain "$file includes $header, against the layers"
  done < <(sed -nE 's/^\s*#\s*include\s*(["<])([^">]*).*/\1 \2/p' "$file")
done < <(find . -type f -printf '%P\n')
exit $status
