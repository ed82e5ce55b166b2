#!/usr/bin/env bash
# Builds and runs the game: `bash scripts/play.sh [game options]`. With a display it opens the
# game's window. Without one it plays the shipped demo headless (a short sandbox battle, on a save
# folder of its own) and prints where its screenshot is; with options and no display it runs
# headless with those options.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target brawlsand
game=./build/release/app/brawlsand
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
if [ "$#" -gt 0 ]; then
  echo "play: no display found, running headless"
  exec "$game" --headless "$@"
fi
out="$(pwd)/build/release/play"
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
echo "play: no display found, playing the demo battle headless"
# The demo plays for a returning player: a first launch on the save folder puts the tutorial behind
# it.
if ! "$game" --headless --fixed-dt 0.0166667 --data-dir "$data" \
    --script assets/scripts/first_launch.script >/dev/null; then
  echo "play: the first launch failed" >&2
  exit 1
fi
if ! "$game" --headless --fixed-dt 0.0166667 --data-dir "$data" \
    --script assets/scripts/sandbox_demo.script --events "$out/demo.jsonl" \
    --screenshot "$out/demo.png"; then
  echo "play: the demo did not play to its end (see above)" >&2
  exit 1
fi
echo "play: the battle's last frame is in $out/demo.png, its events in $out/demo.jsonl"
