#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, only when
# one is missing, then checks that CMake finds every package the build asks for.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packages=(
  cmake ninja-build g++                            # build (g++ brings the sanitizer runtimes)
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev    # Qt Widgets, Print Support, Test, Charts;
  libgl-dev                                        #   Charts' CMake package needs Qt OpenGL
  libgtest-dev                                     # engine and front-end tests
  fonts-liberation2                                # Arial metrics for the form's captions
  xvfb xauth                                       # xvfb-run, for ./run.sh without a display
  x11-utils                                        # xdpyinfo: ./run.sh checks the display opens
  qt6-wayland                                      # Qt's Wayland platform: ./run.sh on a Wayland session
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Set-up needs root to install ${missing[*]}: run 'apt-get install --no-install-recommends ${missing[*]}' as root (or install sudo), then run this again." >&2
      exit 1
    fi
    sudo_cmd=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# One line naming what CMake cannot find, in place of a page of CMake errors;
# checked after an install and before the first configure of build/.
if [ ${#missing[@]} -eq 0 ] && [ -f "$root/build/CMakeCache.txt" ]; then
  exit 0
fi
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
if ! cmake -S "$root/tools/deps-check" -B "$probe" -G Ninja >"$probe/log" 2>&1; then
  echo "Set-up failed: CMake could not configure the package check (see below)." >&2
  cat "$probe/log" >&2
  exit 1
fi
if [ -s "$probe/missing.txt" ]; then
  echo "Missing CMake packages after set-up: $(cat "$probe/missing.txt")" >&2
  exit 1
fi
