#!/usr/bin/env bash
# Installs what is missing, builds the two programs (no tests), installs the program
# folder at dist/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh
tools/build.sh kvz-ld1-ai kvz-ld2
# Replaces the programs and shipped files; the user's files in dist/project stay.
cmake --install build --prefix "$PWD/dist" >/dev/null
# One line in place of Qt's abort when no display can be opened. A set QT_QPA_PLATFORM
# is taken as the user's choice.
if [ -z "${QT_QPA_PLATFORM:-}" ]; then
  wayland_socket="${WAYLAND_DISPLAY:-}"
  [ -n "$wayland_socket" ] && [ "${wayland_socket#/}" = "$wayland_socket" ] &&
    wayland_socket="${XDG_RUNTIME_DIR:-}/$wayland_socket"
  if [ -n "${DISPLAY:-}" ]; then
    if ! xdpyinfo -display "$DISPLAY" >/dev/null 2>&1; then
      echo "The display $DISPLAY can not be opened: set DISPLAY to a running display (or run under xvfb-run) to start dist/kvz-ld1-ai." >&2
      exit 1
    fi
  elif [ -n "${WAYLAND_DISPLAY:-}" ]; then
    if [ ! -S "$wayland_socket" ]; then
      echo "The Wayland display $WAYLAND_DISPLAY can not be opened: no socket at $wayland_socket." >&2
      exit 1
    fi
  else
    echo "No display found: set DISPLAY (or run under xvfb-run) to start dist/kvz-ld1-ai." >&2
    exit 1
  fi
fi
exec "$PWD/dist/kvz-ld1-ai"
