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
# is taken as the user's choice. Otherwise Qt is told which display to use where it
# could pick one it cannot open: Wayland when no X display opens, X when Qt's Wayland
# platform plugin is missing.
wayland_plugin_found() {
  local dir
  local IFS=:
  for dir in ${QT_PLUGIN_PATH:-} "$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)"; do
    [ -n "$dir" ] && [ -f "$dir/platforms/libqwayland-generic.so" ] && return 0
  done
  return 1
}
if [ -z "${QT_QPA_PLATFORM:-}" ]; then
  wayland_socket="${WAYLAND_DISPLAY:-}"
  [ -n "$wayland_socket" ] && [ "${wayland_socket#/}" = "$wayland_socket" ] &&
    wayland_socket="${XDG_RUNTIME_DIR:-}/$wayland_socket"
  x_opens=
  [ -n "${DISPLAY:-}" ] && xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && x_opens=1
  wayland_live=
  [ -n "${WAYLAND_DISPLAY:-}" ] && [ -S "$wayland_socket" ] && wayland_live=1
  if [ -n "$wayland_live" ] && wayland_plugin_found; then
    [ -z "$x_opens" ] && export QT_QPA_PLATFORM=wayland
  elif [ -n "$x_opens" ]; then
    export QT_QPA_PLATFORM=xcb
  elif [ -n "$wayland_live" ]; then
    echo "The Wayland display $WAYLAND_DISPLAY needs Qt's Wayland platform plugin (platforms/libqwayland-generic.so, Debian package qt6-wayland), which Qt's plugin folder lacks: install it, or set DISPLAY to an X display, to start dist/kvz-ld1-ai." >&2
    exit 1
  elif [ -n "${DISPLAY:-}" ]; then
    echo "The display $DISPLAY can not be opened: set DISPLAY to a running display (or run under xvfb-run) to start dist/kvz-ld1-ai." >&2
    exit 1
  elif [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "The Wayland display $WAYLAND_DISPLAY can not be opened: no socket at $wayland_socket." >&2
    exit 1
  else
    echo "No display found: set DISPLAY or WAYLAND_DISPLAY (or run under xvfb-run) to start dist/kvz-ld1-ai." >&2
    exit 1
  fi
fi
exec "$PWD/dist/kvz-ld1-ai"
