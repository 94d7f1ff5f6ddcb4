#!/usr/bin/env bash
# The real program in a real window: under a private X server with a window manager,
# start it, press "Start" with the mouse, see the message about the missing ideas file,
# dismiss it, and close the program as a user would. It must end cleanly.
set -euo pipefail
program=$1

source "$(dirname "$0")/xserver.sh"

# A first run: no ideas file chosen yet, settings of its own.
HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!

main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brightmill 300\+\. Includes more than 300 creativity exercises\.$' | head -n1)
echo "main window: $main"

# Its window class is the one the menu entry names, so that an X11 desktop shows the window
# under the entry's name and icon.
class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../dist/example.brightmill.Brightmill.desktop")
xdotool search --classname "^$class\$" | grep -x "$main" >/dev/null ||
    { echo "the main window's class is not the menu entry's StartupWMClass ($class)" >&2; exit 1; }

# "Start" sits at 472,312 (153 x 41) in the client area, under the menu bar.
menu_height=22
xdotool mousemove --window "$main" $((472 + 76)) $((312 + 20 + menu_height)) click 1

message=$(timeout 10 xdotool search --sync --onlyvisible --name '^Brightmill$' | head -n1)
echo "message box: $message"
xdotool windowactivate --sync "$message" key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Brightmill$' >/dev/null 2>&1 || break
    sleep 0.1
done
if xdotool search --onlyvisible --name '^Brightmill$' >/dev/null 2>&1; then
    echo "the message box did not go away" >&2
    exit 1
fi

# The title still shows the product: the refused press drew no exercise.
xdotool getwindowname "$main" | grep -q '^Brightmill 300+' || { echo "caption changed" >&2; exit 1; }

# Closing the window ends the program.
xdotool windowactivate --sync "$main" key alt+F4
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "the program did not end" >&2
    kill "$program_pid"
    exit 1
fi
wait "$program_pid"
echo "closed cleanly"
