#!/usr/bin/env bash
# Installs the Debian packages this project needs that the machine lacks.
set -euo pipefail
packages=(build-essential cmake ninja-build pkgconf ccache qt6-base-dev libqt6sql6-sqlite libsqlite3-dev
  libcurl4-openssl-dev libxlsxwriter-dev nlohmann-json3-dev libcpp-httplib-dev libgtest-dev libgmock-dev
  libbenchmark-dev libintelrdfpmath-dev clang-format zlib1g-dev xvfb xauth fonts-dejavu-core unzip binutils openssl qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
