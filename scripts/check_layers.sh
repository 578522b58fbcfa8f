#!/usr/bin/env bash
# Includes run one way: app > content > the script folders > roster > engine, and
# app > platform > engine. Only the platform knows SDL and GL.
set -euo pipefail
cd "$(dirname "$0")/../src"

scripts='match|player|opponent|frontend'
status=0
forbid() {
  if grep -rnE "$@"; then status=1; fi
}
may_include() {
  if grep -rn '#include "' "${@:2}" | grep -vE "#include \"($1)/"; then status=1; fi
}

may_include 'engine' engine
may_include 'engine|platform' platform
may_include 'engine|roster' roster
may_include "engine|roster|$scripts" match player opponent frontend
may_include "engine|roster|$scripts|content" content
forbid '#include <(SDL|GL)' --exclude-dir=platform .

((status == 0)) || echo "The includes above run against the layers." >&2
exit $status
