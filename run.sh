#!/usr/bin/env bash
# Builds Kolmo in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target kolmo
exec ./build/kolmo "$@"
