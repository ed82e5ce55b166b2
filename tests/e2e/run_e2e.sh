#!/usr/bin/env bash
# One end-to-end test of the built game: `run_e2e.sh CASE PROGRAM OUTPUT_DIR WHERE_PROGRAM`.
# Each run plays a script of this folder headless, with a fixed frame time and seed and a save
# folder of its own, made a returning player's by `returning` (the Tutorial case alone starts from
# an empty one), writing its event log and a last screenshot; the scripts' expect lines do most of
# the checking, this driver the rest. What the runs wrote is copied to OUTPUT_DIR/CASE/.
set -uo pipefail

case_name="$1"
program="$2"
output_root="$3"
where_program="${4:-}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/brawlsand-e2e-${case_name}-XXXXXX")"
output="${output_root}/${case_name}"
trap 'rm -rf "$work"' EXIT
mkdir -p "$output"
rm -f "$output"/*
started=$(date +%s.%N)

# Seconds since the time given (date +%s.%N), to a tenth.
elapsed() {
    awk -v from="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.1f", now - from }'
}

fail() {
    echo "E2E ${case_name}: FAILED: $*" >&2
    exit 1
}

# Each run of the game ends within this many seconds of wall time, or is stopped and fails.
run_limit=120

# exited CODE: how a run ended, for the messages.
exited() {
    if [ "$1" -eq 124 ]; then echo "was stopped after ${run_limit} s"; else echo "exited $1"; fi
}

# play NAME SCRIPT DATA_DIR SEED [more options]: runs the game on SCRIPT in the work folder (so
# the script's relative screenshot paths land there); the log is NAME.log, the events NAME.jsonl.
play() {
    local name="$1" script="$2" data="$3" seed="$4"
    shift 4
    local begun=$(date +%s.%N)
    (cd "$work" && timeout -k 10 "$run_limit" "$program" --headless --fixed-dt 0.0166667 \
        --seed "$seed" --data-dir "$data" --script "$script" --events "$work/$name.jsonl" \
        --screenshot "$work/$name-last.png" "$@" >"$work/$name.log" 2>&1)
    local code=$?
    echo "E2E ${case_name}: run ${name} took $(elapsed "$begun") s (exit ${code})"
    cp "$work/$name.log" "$work/$name.jsonl" "$output/" 2>/dev/null
    cp "$work"/*.png "$output/" 2>/dev/null
    if [ "$code" -ne 0 ]; then
        tail -n 40 "$work/$name.log" >&2
        fail "run $name $(exited "$code")"
    fi
}

# play_refused NAME SCRIPT DATA_DIR SEED MESSAGE: as play, for a run that must fail (exit 1) with
# MESSAGE in its output.
play_refused() {
    local name="$1" script="$2" data="$3" seed="$4" message="$5"
    local begun=$(date +%s.%N)
    (cd "$work" && timeout -k 10 "$run_limit" "$program" --headless --fixed-dt 0.0166667 \
        --seed "$seed" --data-dir "$data" --script "$script" >"$work/$name.log" 2>&1)
    local code=$?
    echo "E2E ${case_name}: run ${name} took $(elapsed "$begun") s (exit ${code})"
    cp "$work/$name.log" "$output/"
    [ "$code" -eq 1 ] && grep -qF "$message" "$work/$name.log" ||
        fail "run $name should have failed with: $message ($(exited "$code"): $(tail -n 3 "$work/$name.log"))"
}

# returning DATA_DIR: a first launch on DATA_DIR that only quits. It clears and saves the
# first-play flag, so a run on DATA_DIR after it opens on the main page, as for a returning player,
# rather than in the first launch's tutorial.
returning() {
    local data="$1"
    local name="first-launch-$(basename "$data")"
    (cd "$work" && timeout -k 10 "$run_limit" "$program" --headless --fixed-dt 0.0166667 \
        --data-dir "$data" --script "$here/../../assets/scripts/first_launch.script" \
        --events "$work/$name.jsonl" >"$work/$name.log" 2>&1)
    local code=$?
    cp "$work/$name.log" "$work/$name.jsonl" "$output/" 2>/dev/null
    [ "$code" -eq 0 ] ||
        { tail -n 20 "$work/$name.log" >&2; fail "the first launch on $data $(exited "$code")"; }
    # A launch that did not open as a first one leaves the save as it was, and the next run would
    # not meet the main page it expects.
    grep -q '"event":"tutorial_step","step":"T1"' "$work/$name.jsonl" ||
        fail "the first launch on $data did not open the tutorial (see $output/$name.log)"
    [ "$(grep -c '"event":"save"' "$work/$name.jsonl")" -ge 2 ] ||
        fail "the first launch on $data did not save the cleared first-play flag"
}

# frame_of NAME PATTERN: the frame of the first line of NAME's event log matching PATTERN.
frame_of() {
    grep -E "$2" "$work/$1.jsonl" | head -n 1 | sed -n 's/.*"frame":\([0-9]*\).*/\1/p'
}

# has NAME PATTERN: the run's event log holds a line matching the extended regex.
has() {
    grep -Eq "$2" "$work/$1.jsonl" || fail "run $1 logged no line matching $2"
}

finish() {
    echo "E2E ${case_name}: passed in $(elapsed "$started") s; screenshots and logs in ${output}"
    exit 0
}

case "$case_name" in
    Sandbox)
        # The shipped demo from a returning player's main page: into the sandbox, three fighters
        # a side, the fight to its end.
        returning "$work/data"
        play sandbox "$here/../../assets/scripts/sandbox_demo.script" "$work/data" 11
        [ "$(grep -c '"event":"place","kind":"People"' "$work/sandbox.jsonl")" -eq 6 ] ||
            fail "the demo did not place three fighters a side"
        has sandbox '"event":"game_over","win":(true|false)'
        finish
        ;;
    Level)
        # The second level is locked on a fresh save; the first is won, with prices paid and a
        # placement refused for want of coins; the next-level button saves the progress, and the
        # next launch on that save opens the second level.
        returning "$work/data-fresh"
        returning "$work/data"
        play_refused locked "$here/level_locked.script" "$work/data-fresh" 5 \
            "level_locked.script:5: click: 'MapItem_Level2' is not interactable"
        play level "$here/level.script" "$work/data" 5
        over=$(frame_of level '"event":"game_over","win":true')
        [ -n "$over" ] || fail "the level was not won"
        grep '"event":"save"' "$work/level.jsonl" | sed -n 's/.*"frame":\([0-9]*\).*/\1/p' |
            awk -v over="$over" '$1 > over { saved = 1 } END { exit !saved }' ||
            fail "nothing was saved after the game over"
        play next "$here/level_next.script" "$work/data" 5
        finish
        ;;
    Mixed)
        # Every kind of unit a side, placed by taps, fights to the game over.
        returning "$work/data"
        play mixed "$here/mixed.script" "$work/data" 9
        for kind in Animal Boom People; do
            has mixed "\"event\":\"place\",\"kind\":\"${kind}\""
        done
        has mixed '"event":"game_over","win":(true|false)'
        for shot in mixed_placed mixed_fight; do
            [ -s "$output/$shot.png" ] || fail "no screenshot $shot.png"
            echo "E2E ${case_name}: screenshot $output/$shot.png"
        done
        finish
        ;;
    Repeat)
        # The same script and seed twice, each on a returning player's save folder of its own:
        # the same event log.
        returning "$work/data-first"
        returning "$work/data-second"
        play first "$here/battle.script" "$work/data-first" 7
        play second "$here/battle.script" "$work/data-second" 7
        has first '"event":"death"'
        cmp -s "$work/first.jsonl" "$work/second.jsonl" ||
            fail "the two runs logged different events: $(diff "$work/first.jsonl" "$work/second.jsonl" | head -n 6)"
        finish
        ;;
    Screens)
        # The picker, a battle and the main page, for a person to look at.
        returning "$work/data"
        play screens "$here/screens.script" "$work/data" 3
        for shot in picker battle main_page; do
            [ -s "$output/$shot.png" ] || fail "no screenshot $shot.png"
            echo "E2E ${case_name}: screenshot $output/$shot.png"
        done
        finish
        ;;
    Tutorial)
        # A first launch from an empty save folder: the tutorial by its spotlight, the battle,
        # and its way out to the main page.
        play tutorial "$here/tutorial.script" "$work/data" 13
        steps=$(grep -o '"event":"tutorial_step","step":"T[0-9]*"' "$work/tutorial.jsonl" |
            sed 's/.*"step":"\(T[0-9]*\)"/\1/' | tr '\n' ' ')
        [ "$steps" = "T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 " ] ||
            fail "the tutorial's steps ran as: ${steps:-none}"
        ! grep -q '"event":"ad_interstitial","position":"IV_Place"' "$work/tutorial.jsonl" ||
            fail "a tutorial step asked for the placement interstitial"
        [ "$(grep -c '"event":"place"' "$work/tutorial.jsonl")" -eq 4 ] ||
            fail "the tutorial did not place a fighter a side and two weapons"
        has tutorial '"event":"game_over","win":(true|false)'
        for shot in tutorial_step tutorial_exit tutorial_end; do
            [ -s "$output/$shot.png" ] || fail "no screenshot $shot.png"
            echo "E2E ${case_name}: screenshot $output/$shot.png"
        done
        finish
        ;;
    Camera)
        # A pinch zooms in and a one-finger drag pans: the marker fighter tapped at one screen
        # point after each step lands where the camera then looks (the place events' world x).
        # The screenshots are for a look; they differ anyway, as fighters are placed and move.
        returning "$work/data"
        play camera "$here/camera.script" "$work/data" 4
        shots=(camera_start camera_zoomed camera_panned)
        for shot in "${shots[@]}"; do
            [ -s "$output/$shot.png" ] || fail "no screenshot $shot.png"
            echo "E2E ${case_name}: screenshot $output/$shot.png"
        done
        # Markers: the 2nd, 3rd and 4th placements. Zooming in brings the tap's world point closer
        # to the camera (x nearer the first marker's camera); dragging 240 px left moves it about
        # 4 m right (240 px x 2 x 0.5 x the frame time a frame, the drag threshold's first pixels
        # aside).
        xs=($(grep '"event":"place"' "$work/camera.jsonl" | sed -n 's/.*"x":\(-\?[0-9.e-]*\).*/\1/p'))
        [ "${#xs[@]}" -eq 4 ] || fail "expected 4 placements, the log has ${#xs[@]}"
        echo "E2E ${case_name}: marker x at start ${xs[1]}, zoomed ${xs[2]}, panned ${xs[3]}"
        awk -v a="${xs[1]}" -v b="${xs[2]}" -v c="${xs[3]}" \
            'BEGIN { exit !(b > a + 1 && c - b > 3 && c - b < 4.2) }' ||
            fail "the markers do not show the zoom and the pan: ${xs[*]}"
        finish
        ;;
    Unlock)
        # A locked vehicle and its rewarded video: declined, the prompt stays and nothing is
        # unlocked; granted, the vehicle is unlocked and placed by a tap. Twice, each from a fresh
        # save folder: the ad's answer lands on the same frame, so the event logs are the same.
        for round in first second; do
            returning "$work/data-$round"
            play "declined-$round" "$here/unlock_decline.script" "$work/data-$round" 4 --ads decline
            play "granted-$round" "$here/unlock.script" "$work/data-$round" 4 --ads grant
        done
        if grep -q '"event":"unlock"' "$work/declined-first.jsonl"; then
            fail "a declined video unlocked an item"
        fi
        [ "$(grep -c '"event":"unlock"' "$work/granted-first.jsonl")" -eq 1 ] ||
            fail "the granted video did not unlock exactly one item"
        for run in declined granted; do
            cmp -s "$work/$run-first.jsonl" "$work/$run-second.jsonl" ||
                fail "the two $run runs logged different events: $(diff "$work/$run-first.jsonl" "$work/$run-second.jsonl" | head -n 6)"
        done
        for shot in unlock_declined unlock_prompt unlock_placed; do
            [ -s "$output/$shot.png" ] || fail "no screenshot $shot.png"
            echo "E2E ${case_name}: screenshot $output/$shot.png"
        done
        finish
        ;;
    Window)
        # The game in a real window on a virtual X display, played with real X pointer events.
        # xvfb-run needs xauth for the display's cookie, and exits 3 without it.
        for tool in xvfb-run xauth xdotool; do
            if ! command -v "$tool" >/dev/null; then
                echo "E2E ${case_name}: skipped: ${tool} is not installed (scripts/install-deps.sh installs it)"
                exit 77
            fi
        done
        begun=$(date +%s.%N)
        # Where the buttons and the field's points are, from headless runs of the same steps, on
        # returning players' saves as the window run's.
        for data in where-main where-sandbox data; do returning "$work/$data"; done
        timeout -k 10 "$run_limit" "$where_program" "$work/where-main" \
            "$here/where_main_page.script" StartGameBtn >"$work/where.log" 2>&1 &&
            timeout -k 10 "$run_limit" "$where_program" "$work/where-sandbox" \
                "$here/where_sandbox.script" DropItem_Soldier FightBtn \
                world:-2.5,0.2 world:2.5,0.2 >>"$work/where.log" 2>&1 ||
            { tail -n 20 "$work/where.log" >&2; fail "cannot tell where the buttons are"; }
        grep '^where ' "$work/where.log" >"$work/where.txt"
        # The system's GL drivers keep allocations that LeakSanitizer reports; the same drawing
        # is leak-checked offscreen. Their software rasteriser's own threads race under
        # ThreadSanitizer, so that build keeps GL out of the window: SDL's software renderer,
        # presented straight to X rather than through a GL texture.
        if [ -n "${TSAN_OPTIONS:-}" ]; then
            export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
        fi
        ASAN_OPTIONS="${ASAN_OPTIONS:+${ASAN_OPTIONS}:}detect_leaks=0" SDL_VIDEODRIVER=x11 \
            SDL_AUDIODRIVER=dummy timeout -k 10 "$run_limit" \
            xvfb-run -a -s "-screen 0 1280x720x24" bash "$here/window_play.sh" "$program" "$work"
        code=$?
        echo "E2E ${case_name}: the window run took $(elapsed "$begun") s (exit ${code})"
        cp "$work"/window.* "$work"/window-last.png "$work/where.txt" "$output/" 2>/dev/null
        [ "$code" -eq 0 ] ||
            { tail -n 40 "$work/window.log" >&2; fail "the window run $(exited "$code")"; }
        grep -q "ran [0-9]* frames$" "$work/window.log" || fail "the game did not run in a window"
        has window '"event":"ui_show","screen":"MainPageUI"'
        [ "$(grep -c '"event":"ui_show","screen":"GameUI"' "$work/window.jsonl")" -ge 1 ] ||
            fail "the start button did not open the in-game screen"
        has window '"event":"place","kind":"People","id":"Soldier","side":"Player"'
        has window '"event":"place","kind":"People","id":"Soldier","side":"Enemy"'
        has window '"event":"fight_start"'
        [ "$(stat -c %s "$work/window-last.png")" -gt 10000 ] || fail "no window screenshot"
        echo "E2E ${case_name}: screenshot $output/window-last.png"
        finish
        ;;
    *)
        fail "no such case"
        ;;
esac
