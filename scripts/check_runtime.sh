#!/usr/bin/env bash
# Checks that every run-time piece the app and the tests load is on this machine, and names the Debian
# package of each one that is not. A missing piece otherwise shows up much later, as a crash or a
# failing test far from its cause (a media player without GStreamer's plug-ins crashes when it is built).
set -uo pipefail

plugins="$(ls -d /usr/lib/*/qt6/plugins 2>/dev/null | head -1)"
missing=()

need_file() { # path package what
  if ! ls $1 >/dev/null 2>&1; then missing+=("$2 ($3)"); fi
}
need_command() { # command package
  if ! command -v "$1" >/dev/null 2>&1; then missing+=("$2 ($1)"); fi
}

need_file "$plugins/platforms/libqoffscreen.so" libqt6gui6 "offscreen windows for the tests"
need_file "$plugins/platforms/libqxcb.so" libqt6gui6 "X11 windows"
need_file "$plugins/sqldrivers/libqsqlite.so" libqt6sql6-sqlite "the box store"
need_file "$plugins/imageformats/libqsvg.so" libqt6svg6 "SVG pictures"
need_file "$plugins/imageformats/libqjpeg.so" libqt6gui6 "JPEG pictures"
need_file "$plugins/multimedia/libgstreamermediaplugin.so" libqt6multimedia6 "sound and video"
need_file "$plugins/position/libqtposition_*.so" libqt6positioning6-plugins "position sources"
need_file "/usr/lib/*/libqrencode.so.4" libqrencode4 "QR codes"
need_file "/usr/lib/qt6/libexec/QtWebEngineProcess" libqt6webenginecore6-bin "embedded web pages"
need_file "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" fonts-dejavu-core "the interface font"
need_command gst-inspect-1.0 gstreamer1.0-tools
need_command dbus-run-session dbus
need_command gnome-keyring-daemon gnome-keyring
need_command Xvfb xvfb
need_command xauth xauth

# The elements Qt's GStreamer player links when it is built (see core/services/media_backend.cpp).
if command -v gst-inspect-1.0 >/dev/null 2>&1; then
  for element in audioconvert audioresample volume decodebin uridecodebin videoconvert videoscale; do
    gst-inspect-1.0 --exists "$element" || missing+=("gstreamer1.0-plugins-base (GStreamer element $element)")
  done
  gst-inspect-1.0 --exists autoaudiosink || missing+=("gstreamer1.0-plugins-good (GStreamer element autoaudiosink)")
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "check_runtime: missing run-time pieces; install them with scripts/install_deps.sh:" >&2
  printf '  - %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "check_runtime: every run-time piece is present"
