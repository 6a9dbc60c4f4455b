#!/usr/bin/env bash
# Installs what is missing, builds the app and the demo backend (nothing else), starts the demo backend on
# 127.0.0.1:8787 and opens Hollowmere against it. Closing the window stops the demo backend too.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "run: checking the Debian packages Hollowmere needs (installs what is missing; needs root or sudo)"
scripts/install_deps.sh

jobs="$(nproc)"
if [ ! -f build/release/bin/hollowmere_app ]; then
  echo "run: first build of the app and the demo backend with $jobs parallel jobs; this takes a while" \
       "(about 15 minutes on 2 cores, 5 on 8); later runs rebuild only what changed"
else
  echo "run: bringing the build up to date"
fi
cmake --preset release -DHM_BACKEND_URL="http://127.0.0.1:8787/api/v1" >/dev/null
cmake --build --preset release -j "$jobs" --target hollowmere_app app hm_demo_backend

bin=build/release/bin
echo "run: starting the demo backend on 127.0.0.1:8787 (sign in as demo@hollowmere.test / demo1234)"
"$bin/hm_demo_backend" --port 8787 &
backend=$!
trap 'kill $backend 2>/dev/null || true' EXIT
echo "run: opening Hollowmere"
"$bin/hollowmere_app" "$@"
