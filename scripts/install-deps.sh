#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Velmora need.
# Non-interactive and idempotent: when everything is present it only checks and exits.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang-format ccache
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  qt6-svg-dev qt6-httpserver-dev libqt6opengl6-dev libqt6svg6
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml
  qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qttest qml6-module-qt-labs-platform
  qml6-module-qt-labs-folderlistmodel
  qml6-module-qt5compat-graphicaleffects
  qcoro-qt6-dev libmpv-dev libsimdjson-dev libexpat1-dev zlib1g-dev liblzma-dev libsqlite3-dev sqlite3
  libgl-dev libegl-dev libgl1-mesa-dri libxkbcommon-dev
  xvfb xauth x11-utils ffmpeg mpv fonts-roboto-unhinted dbus-daemon
  desktop-file-utils appstream dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${#missing[@]} packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
