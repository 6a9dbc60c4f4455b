#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks included) and runs every test.
# The tests run inside a private D-Bus session with an unlocked throwaway keyring, so the secure store is
# exercised for real; widget tests render offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${HM_PRESET:-dev}"
if [ -n "${CI:-}" ]; then preset=ci; fi
jobs="${HM_JOBS:-$(nproc)}"

scripts/install_deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox"
# The keyring lives in a throwaway folder, so a keyring left by someone else never asks for its password.
keyring_home="$(mktemp -d)"
trap 'rm -rf "$keyring_home"' EXIT
mkdir -m 700 "$keyring_home/runtime"
export XDG_DATA_HOME="$keyring_home/data" XDG_RUNTIME_DIR="$keyring_home/runtime"
dbus-run-session -- bash -c '
  echo -n hollowmere-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
  ctest --preset "$0" --output-on-failure -j "$1"
' "$preset" "$jobs"
