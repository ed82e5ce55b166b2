#!/usr/bin/env bash
# Runs inside a virtual X display (run_e2e.sh Window): `window_play.sh PROGRAM WORK_DIR`.
# Starts the game in a 1280x720 window on a returning player's save folder (run_e2e.sh made it)
# and plays it with real X pointer events: from the main page into the sandbox through the start
# button, one fighter a side, and the fight. Then it asks the game to quit, as closing the
# window would, and returns the game's exit status.
set -uo pipefail
program="$1"
work="$2"

"$program" --seconds 90 --data-dir "$work/data" --events "$work/window.jsonl" \
    --screenshot "$work/window-last.png" >"$work/window.log" 2>&1 &
game=$!

# Stops the game and leaves with a failure.
give_up() {
    echo "window_play: $*" >&2
    kill "$game" 2>/dev/null
    wait "$game"
    exit 1
}

# Where the buttons sit on the 1280x720 screen, from the top-left corner as X counts
# (WORK_DIR/where.txt, "where TARGET X Y" lines). Runs in a command substitution, so the caller
# leaves when it fails.
at() {
    awk -v target="$1" '$2 == target { print $3, $4; found = 1 } END { exit !found }' \
        "$work/where.txt"
}
start_button=$(at StartGameBtn) || give_up "no place for StartGameBtn"
first_fighter=$(at DropItem_Soldier) || give_up "no place for DropItem_Soldier"
player_field=$(at world:-2.5,0.2) || give_up "no place for world:-2.5,0.2"
enemy_field=$(at world:2.5,0.2) || give_up "no place for world:2.5,0.2"
fight_button=$(at FightBtn) || give_up "no place for FightBtn"

# A press and a release a few frames apart, as a finger or a mouse makes them.
tap() {
    xdotool mousemove $1 $2
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    xdotool mouseup 1
    sleep "${3:-1}"
}

timeout 60 xdotool search --sync --onlyvisible --name Brawlsand >/dev/null ||
    give_up "no Brawlsand window appeared"
# The window shows before the game has loaded its first screen: the first tap waits until the
# main page is shown (polled for up to 60 s).
shown=0
for _ in $(seq 1 300); do
    if grep -q '"event":"ui_show","screen":"MainPageUI"' "$work/window.jsonl" 2>/dev/null; then
        shown=1
        break
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
done
[ "$shown" -eq 1 ] || give_up "the game did not show its main page within 60 s"
tap $start_button 1.5
tap $first_fighter 0.5
tap $player_field 0.5
tap $enemy_field 0.5
tap $fight_button 3
# SDL turns SIGTERM into a quit request, which ends the run as closing the window does.
kill -TERM "$game"
wait "$game"
