#!/usr/bin/env bash
# Runs every fuzz harness built in BUILD_DIR for SECONDS each, one after the
# other. Each starts from its seed corpus and the inputs that once broke it;
# what it learns stays in BUILD_DIR/fuzz-corpus, what breaks it lands in
# BUILD_DIR/fuzz-findings (copy it to tests/fuzz/regression/NAME once fixed).
# usage: tests/fuzz/run-fuzzers.sh BUILD_DIR SECONDS [NAME...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=$2
shift 2
names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
    names=(answer-file settings-file template-merge template-repair amounts dates screen-file)
fi

# libFuzzer checks every input for leaks itself; the check at exit would only
# see the application object and Qt's font caches, which live as long as the
# process (libFuzzer never returns from main).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:leak_check_at_exit=0:allocator_may_return_null=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../sanitize/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:suppressions=$here/../sanitize/ubsan.supp}
export QT_QPA_PLATFORM=offscreen

failed=()
for name in "${names[@]}"; do
    program="$build/tests/fuzz/fuzz-$name"
    corpus="$build/fuzz-corpus/$name"
    findings="$build/fuzz-findings/$name"
    mkdir -p "$corpus" "$findings"
    dict=()
    case $name in
        screen-file) dict=(-dict="$here/dict/screen.dict") ;;
        template-merge | template-repair) dict=(-dict="$here/dict/template.dict") ;;
    esac
    seeds=("$here/corpus/$name")
    [[ -d "$here/regression/$name" ]] && seeds+=("$here/regression/$name")
    echo "== fuzz-$name for ${seconds}s"
    if ! "$program" "$corpus" "${seeds[@]}" "${dict[@]}" \
        -max_total_time="$seconds" -timeout=20 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$findings/" 2>"$build/fuzz-$name.log"; then
        failed+=("$name")
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done|==[0-9]+==ERROR)' "$build/fuzz-$name.log" || true
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "findings in: ${failed[*]} (see $build/fuzz-findings and $build/fuzz-NAME.log)"
    exit 1
fi
