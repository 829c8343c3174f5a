#!/usr/bin/env bash
# Installs what is missing, builds the two programs (no tests), installs the program
# folder at dist/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh
tools/build.sh kvz-ld1-ai kvz-ld2
# Replaces the programs and shipped files; the user's files in dist/project stay.
cmake --install build --prefix "$PWD/dist" >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: set DISPLAY (or run under xvfb-run) to start dist/kvz-ld1-ai." >&2
  exit 1
fi
exec "$PWD/dist/kvz-ld1-ai"
