#!/usr/bin/env bash
# The sanitizer build catches what it is there for, and a report fails the run: a program built with
# the same flags as the engines (sanitizefaults.cpp) commits one fault of each kind, and each must be
# reported and end with a failure status; the faults found as they happen must stop the program there.
# Run by CTest in the sanitizer build alone, with the same options and suppressions as every test there,
# so that a suppression broad enough to hide a leak of the program's own fails here. And without a fault
# the program ends well and nothing is reported: Qt Core's own start and end are clean.
#
#   sanitize.sh FAULTS   FAULTS: the built sanitizefaults program
set -euo pipefail
faults=$1
failed=0

# run FAULT: its output in output, its exit status in status, and nothing wrong found yet.
run() {
    status=0 wrong=()
    output=$("$faults" "$1" 2>&1) || status=$?
}

# done_with FAULT: reports what was wrong with it, if anything, with what it printed.
done_with() {
    if ((${#wrong[@]})); then
        local what
        for what in "${wrong[@]}"; do echo "$1: $what" >&2; done
        printf '%s\n' "--- what $1 printed:" "$output" "---" >&2
        failed=1
    fi
}

# check FAULT REPORT AT-ONCE: the fault is reported (REPORT, an extended regular expression) and fails
# the run; AT-ONCE (yes or no): whether it must stop the program before it goes on.
check() {
    run "$1"
    [[ $status -ne 0 ]] || wrong+=("the program ended well after the fault")
    grep -qE "$2" <<<"$output" || wrong+=("no report \"$2\"")
    if [[ $3 == yes ]] && grep -q "went on after" <<<"$output"; then
        wrong+=("the program went on after the fault")
    fi
    done_with "$1"
}

check heap-overflow "ERROR: AddressSanitizer: heap-buffer-overflow" yes
check use-after-free "ERROR: AddressSanitizer: heap-use-after-free" yes
check signed-overflow "runtime error: signed integer overflow" yes
check float-cast "runtime error: .* is outside the range of representable values" yes
check leak "ERROR: LeakSanitizer: detected memory leaks" no

run none
[[ $status -eq 0 ]] || wrong+=("exit status $status")
if grep -qE "ERROR: [A-Za-z]+Sanitizer|runtime error:" <<<"$output"; then
    wrong+=("a report without a fault")
fi
done_with none

if [[ $failed -eq 0 ]]; then
    echo "every fault was reported and failed the run; without one, nothing was reported"
fi
exit $failed
