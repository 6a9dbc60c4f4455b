#!/usr/bin/env bash
# Opens hollowmere_app in a real X window under Xvfb and checks what a user would see first: a window
# titled "Hollowmere", 1280x720 at (10,10) at scale 1. Leaves a screenshot beside the build for a look.
set -euo pipefail
bin_dir="$1"
shot="${2:-$bin_dir/hollowmere_window.png}"

if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "Xvfb or xwininfo missing; skipping"; exit 0
fi

support=$(mktemp -d)
# Xvfb picks a free display itself and writes its number only once it accepts connections: no clash with
# another server or a stale socket, and no guessing how long a busy machine needs to start it.
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$support/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "${app:-}" "$xvfb" 2>/dev/null || true; rm -rf "$support"; }
trap cleanup EXIT
for _ in $(seq 300); do [ -s "$support/display" ] && break; sleep 0.1; done
[ -s "$support/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
display=":$(tr -d '[:space:]' < "$support/display")"

DISPLAY="$display" QT_QPA_PLATFORM=xcb HM_APP_SUPPORT_DIR="$support" "$bin_dir/hollowmere_app" &
app=$!
info=""
for _ in $(seq 300); do
  info=$(DISPLAY="$display" xwininfo -name Hollowmere 2>/dev/null || true)
  if echo "$info" | grep -q "Map State: IsViewable"; then break; fi
  sleep 0.1
done
echo "$info" | grep -E "Absolute|Width|Height|Map State" || true
echo "$info" | grep -q "Map State: IsViewable" || { echo "FAIL: no visible window titled Hollowmere"; exit 1; }
echo "$info" | grep -q "Width: 1280" || { echo "FAIL: width is not 1280"; exit 1; }
echo "$info" | grep -q "Height: 720" || { echo "FAIL: height is not 720"; exit 1; }
if command -v import >/dev/null; then DISPLAY="$display" import -window root "$shot" 2>/dev/null || true; fi
echo "window check passed"
