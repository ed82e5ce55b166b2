#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset, clang) and runs each for a bounded time from its
# seed corpus in tests/fuzz/<name>/corpus (and its fuzz.dict, if any): `bash scripts/fuzz.sh
# [name...]` (all by default).
# Fails when any fuzzer reports a crash, hang, leak or sanitizer error; the input that did it is
# kept in build/fuzz/runs/<name>/ and the end of the fuzzer's log is printed.
#   FUZZ_SECONDS   run time of each fuzzer (default 20)
#   FUZZ_MAX_LEN   longest input tried, in bytes (default 200000: room for documents nested tens
#                  of thousands of levels deep, as the deep seeds are)
#   FUZZ_PARALLEL  fuzzers running at once (default 4)
#   FUZZ_JOBS      build jobs (default: all processors)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
max_len="${FUZZ_MAX_LEN:-200000}"
parallel="${FUZZ_PARALLEL:-4}"
jobs="${FUZZ_JOBS:-$(nproc)}"

bash scripts/install-deps.sh
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"

names=("$@")
if [ "${#names[@]}" -eq 0 ]; then
    for dir in tests/fuzz/*/; do
        [ -d "$dir/corpus" ] && names+=("$(basename "$dir")")
    done
fi

runs=build/fuzz/runs
# Runs one fuzzer; its log, exit status, grown corpus and any failing input stay in $runs/<name>.
run_fuzzer() {
    local name="$1" exe status=0
    exe="$(find "build/fuzz/tests/fuzz/$name" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | head -n 1)"
    if [ -z "$exe" ]; then
        echo "fuzz: no fuzzer built for tests/fuzz/$name" >"$runs/$name/log"
        echo 1 >"$runs/$name/status"
        return
    fi
    local dict=()
    [ -f "tests/fuzz/$name/fuzz.dict" ] && dict=(-dict="tests/fuzz/$name/fuzz.dict")
    "$exe" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "${dict[@]}" -artifact_prefix="$runs/$name/" \
        "$runs/$name/corpus" "tests/fuzz/$name/corpus" >"$runs/$name/log" 2>&1 || status=$?
    echo "$status" >"$runs/$name/status"
}

for name in "${names[@]}"; do
    mkdir -p "$runs/$name/corpus"
    rm -f "$runs/$name"/status "$runs/$name"/crash-* "$runs/$name"/leak-* "$runs/$name"/timeout-* \
        "$runs/$name"/oom-* "$runs/$name"/slow-unit-*
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
    echo "fuzz: $name for ${seconds}s"
    run_fuzzer "$name" &
done
wait

failed=()
for name in "${names[@]}"; do
    if [ "$(cat "$runs/$name/status" 2>/dev/null || echo 1)" = 0 ]; then
        units="$(grep -o 'number_of_executed_units: [0-9]*' "$runs/$name/log" | grep -o '[0-9]*$' || true)"
        echo "fuzz: $name ok (${units:-?} inputs)"
    else
        failed+=("$name")
        echo "fuzz: $name FAILED (log: $runs/$name/log)"
        tail -n 60 "$runs/$name/log"
    fi
done

if [ "${#failed[@]}" -ne 0 ]; then
    echo "fuzz: findings in ${failed[*]}"
    exit 1
fi
echo "fuzz: ${#names[@]} fuzzers ran ${seconds}s each without a finding"
