#!/usr/bin/env bash
# Makes the README's pictures of the program: runs the built program under Xvfb with a
# window manager, puts an exercise on show with a few answers, opens two stimulus windows
# from their check boxes and saves a picture of each window into docs/screenshots/.
#
# Needs Debian's xvfb, openbox, xdotool and imagemagick. Run it from the project folder
# after a build:   tools/screenshots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build}/brightmill")
out=docs/screenshots
mkdir -p "$out"

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

for n in $(seq 150 190); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

HOME="$work" XDG_CONFIG_HOME="$work/config" "$program" >/dev/null 2>&1 &
pids+=($!)
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brightmill 300\+' | head -n1)
menu=22 # the menu bar above the client area

# Clicks a point of the main window's client area, in pixels.
click() { xdotool mousemove --window "$main" "$1" $(($2 + menu)) click 1; sleep 0.2; }

mkdir -p "$work/Documents"
click 330 372 # the path box: a path under the home folder
xdotool type --delay 5 "Documents/ideas.txt"
click 548 332 # Start
sleep 0.5
answers=("Lend bicycles from the reception desk" "A shower room in the basement"
         "Cycle-to-work breakfast on Fridays" "Secure racks by the front door" "Bicycle repair at lunchtime")
for i in 0 1 2 3 4; do
    click 160 $((178 + 24 * i))
    xdotool type --delay 5 "${answers[$i]}"
done
sleep 0.5
import -window "$main" -frame "$out/main-window.png"

# Opens a stimulus window from its check box and saves its picture.
shoot() {
    click "$1" 296
    local window
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$2\$" | head -n1)
    xdotool windowmove --sync "$window" 40 40
    xdotool windowactivate --sync "$window"
    sleep 0.5
    import -window "$window" -frame "$out/$3.png"
    xdotool windowactivate --sync "$window" key alt+F4
    sleep 0.3
}
shoot 110 Environments environments
shoot 30 Cartoons cartoons
echo "written: $(ls "$out")"
