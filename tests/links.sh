#!/usr/bin/env bash
# What each of the program's libraries links, read from what its code calls: the engines and services
# (libbrightmill_core.a) call nothing of Qt Gui or Qt Widgets, so that they run, and are tested, with
# no window system; the widget helpers (libbrightmill_ui.a) do, which shows the check can see a call.
#
#   links.sh BUILD PROGRAM   check the libraries in the build folder BUILD, with the Qt libraries the
#                            program PROGRAM loads
set -euo pipefail
build=$1 program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$*" >&2; failed=1; }

# Every symbol Qt Gui and Qt Widgets define, as the program loads them.
libraries=$(ldd "$program" | awk '/libQt6(Gui|Widgets)\.so/ { print $3 }')
[[ $(wc -w <<<"$libraries") -eq 2 ]] || { echo "the program does not load Qt Gui and Qt Widgets: $libraries" >&2; exit 1; }
for library in $libraries; do
    nm -D --defined-only --format=posix "$library" | awk '{ sub(/@.*/, "", $1); print $1 }'
done | LC_ALL=C sort -u >"$work/gui"

# The symbols of Qt Gui and Qt Widgets a library's code calls.
calls() {
    nm -u --format=posix "$build/$1" 2>/dev/null | awk '{ print $1 }' | LC_ALL=C sort -u |
        LC_ALL=C comm -12 - "$work/gui"
}

calls libbrightmill_core.a >"$work/core"
if [[ -s $work/core ]]; then
    fail "libbrightmill_core.a calls Qt Gui or Qt Widgets: $(c++filt <"$work/core" | head -20 | paste -sd ';' -)"
fi
calls libbrightmill_ui.a >"$work/ui"
[[ -s $work/ui ]] || fail "libbrightmill_ui.a calls nothing of Qt Gui or Qt Widgets: the check sees no call"

[[ $failed -eq 0 ]] && echo "the engines call Qt Core alone; the widget helpers call Qt Widgets ($(wc -l <"$work/ui") symbols)"
exit $failed
