#!/usr/bin/env bash
# Builds Kolmo and runs every test; each test program gets a virtual X display
# of its own with a window manager (tests/enPantalla.sh).
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)"
