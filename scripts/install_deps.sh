#!/usr/bin/env bash
# Installs the Debian packages Hollowmere builds, runs and tests with. Idempotent: packages already
# present are skipped, and apt is not touched at all when nothing is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache lld pkg-config python3
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-httpserver-dev qt6-svg-dev qt6-charts-dev
  qt6-multimedia-dev qt6-positioning-dev qt6-pdf-dev qt6-webengine-dev qt6-l10n-tools
  qcoro-qt6-dev nlohmann-json3-dev libicu-dev qtkeychain-qt6-dev libqrencode-dev libqrencode4
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick dbus dbus-x11 gnome-keyring
  # Loaded at run time, never linked: the media player's GStreamer elements, the position sources, the
  # embedded browser's helper process.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools
  libqt6positioning6-plugins libqt6webenginecore6-bin libqt6svg6
  g++-mingw-w64-x86-64
  fonts-dejavu-core fonts-material-design-icons-iconfont fonts-noto-color-emoji
  fonts-roboto-unhinted  # 2:0~20170802-3, Apache-2.0: the PDF typeface; its four faces also ship in assets/fonts
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

here="$(dirname "$0")"
if [ ${#missing[@]} -eq 0 ]; then
  echo "install_deps: all ${#packages[@]} packages present"
  exec "$here/check_runtime.sh"
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "install_deps: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
"$here/check_runtime.sh"
