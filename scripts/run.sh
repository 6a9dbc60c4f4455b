#!/usr/bin/env bash
# Installs what is missing, builds the app, starts the demo backend on 127.0.0.1:8787 and opens
# Hollowmere against it. Closing the window stops the demo backend too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_deps.sh
cmake --preset release -DHM_BACKEND_URL="http://127.0.0.1:8787/api/v1" -DHM_BUILD_BENCH=OFF
cmake --build --preset release -j "$(nproc)"

bin=build/release/bin
"$bin/hm_demo_backend" --port 8787 &
backend=$!
trap 'kill $backend 2>/dev/null || true' EXIT
"$bin/hollowmere_app" "$@"
