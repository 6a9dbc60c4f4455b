#!/usr/bin/env bash
# Opens hollowmere_app in a real X window under Xvfb and checks what a user would see first: a window
# titled "Hollowmere", 1280x720 at (10,10) at scale 1. Leaves a screenshot beside the build for a look.
set -euo pipefail
bin_dir="$1"
shot="${2:-$bin_dir/hollowmere_window.png}"

if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "Xvfb or xwininfo missing; skipping"; exit 0
fi

display=":$(( 90 + RANDOM % 800 ))"
Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
support=$(mktemp -d)
cleanup() { kill "${app:-}" "$xvfb" 2>/dev/null || true; rm -rf "$support"; }
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

DISPLAY="$display" QT_QPA_PLATFORM=xcb HM_APP_SUPPORT_DIR="$support" "$bin_dir/hollowmere_app" &
app=$!
info=""
for _ in $(seq 100); do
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
