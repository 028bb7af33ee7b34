#!/usr/bin/env bash
# Installs the build's Debian packages when any is missing.
set -euo pipefail
pkgs=(cmake make g++ clang libclang-rt-dev rapidjson-dev libpugixml-dev libpng-dev libcairo2-dev pkgconf libgtest-dev libbenchmark-dev libtsan2)
command -v javac >/dev/null 2>&1 || pkgs+=(default-jdk-headless)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "missing packages: ${missing[*]}; install them as root" >&2; exit 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
