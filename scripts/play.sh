#!/usr/bin/env bash
# Builds and runs the game: `bash scripts/play.sh [game options]`. Without a display it runs headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target brawlsand
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: no display found, running headless for 10 seconds"
  args=(--headless --seconds 10 "${args[@]}")
fi
exec ./build/release/app/brawlsand "${args[@]}"
