#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing.
set -euo pipefail

PAQUETES=(cmake g++ make qt6-base-dev libqt6sql6-sqlite qt6-multimedia-dev qt6-translations-l10n
          libsqlite3-dev libssl-dev libgl-dev fonts-liberation libbenchmark-dev
          adwaita-icon-theme
          # The screen tests' desktop: a virtual X display and a window manager.
          xvfb openbox x11-utils libxcb1-dev
          # The mouse and keys of a person, made by the X server (XTest).
          xdotool)

faltan=()
for p in "${PAQUETES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${faltan[@]}"
fi
