#!/usr/bin/env bash
# The command line as the manual page describes it: --help and --version print and end the program
# without a window system to open a window on, an unknown option is refused before any window opens,
# and the manual page names every option the program lists and the version it prints.
set -euo pipefail
program=$1 manual=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$*" >&2; failed=1; }

# No display at all: were a window system reached, Qt would end the program for want of one.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" QT_QPA_PLATFORM=xcb timeout 20 "$program" "$@"; }

# (arguments, what standard output must hold)
while IFS='|' read -r arguments expected; do
    status=0
    # shellcheck disable=SC2086
    headless $arguments >"$work/out" 2>"$work/err" || status=$?
    [[ $status -eq 0 ]] || { fail "brightmill $arguments: exit status $status: $(cat "$work/err")"; continue; }
    grep -qF -- "$expected" "$work/out" || fail "brightmill $arguments printed no \"$expected\": $(cat "$work/out")"
done <<EOF_CASES
--version|Brightmill $version
-v|Brightmill $version
--help|Usage:
-h|--version
--help-all|-platform
-platform xcb --version|Brightmill $version
-style Fusion --help|--help
EOF_CASES

[[ "$(headless --version)" == "Brightmill $version" ]] || fail "--version printed more than \"Brightmill $version\""

# An unknown option: the parser's message and a failure, at once. Offscreen, a window that opened
# would keep the program running until the timeout (status 124).
status=0
HOME="$work" QT_QPA_PLATFORM=offscreen timeout 20 "$program" --no-such-option >"$work/out" 2>"$work/err" || status=$?
[[ $status -ne 0 && $status -ne 124 ]] || fail "an unknown option: exit status $status"
grep -qF "Unknown option 'no-such-option'" "$work/err" || fail "an unknown option: $(cat "$work/err")"
[[ ! -e "$work/.local" ]] || fail "an unknown option: the program went on to keep drafts"

# The manual page names each option --help lists, and the version the program prints.
for option in $(headless --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "${option//-/\\-}" "$manual" || fail "the manual page does not name $option"
done
grep -qF "\"Brightmill $version\"" "$manual" || fail "the manual page is not of version $version"

[[ $failed -eq 0 ]] && echo "help, version and an unknown option answer as the manual page says"
exit $failed
