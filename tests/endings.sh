#!/usr/bin/env bash
# The real program, ended the ways a user does not choose: under a private X server, type an answer,
# end the program with a signal, start it again. The answer must be in its draft before the ending,
# the program must be gone within a second of TERM, and the next start must say the answer is back.
# SHOTS=folder keeps a screenshot of each restart there.
set -euo pipefail
program=$1

source "$(dirname "$0")/xserver.sh"

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb
drafts="$work/data/Brightmill/drafts"
mkdir -p "$XDG_CONFIG_HOME"
printf '[brightmill]\ntext7=%s\n' "$work/ideas.txt" >"$XDG_CONFIG_HOME/brightmill.ini"
: >"$work/ideas.txt" # chosen before: no question about a new file
main_title='^(Brightmill 300\+\. Includes more than 300 creativity exercises\.|Step [0-9]+)$'
menu_height=22

start() {
    "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    main=$(timeout 20 xdotool search --sync --onlyvisible --name "$main_title" | head -n1)
}

# Ends the program with the signal; it must be gone within a second (KILL: at once).
end_with() {
    kill -"$1" "$program_pid"
    for _ in $(seq 10); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "$1: the program still runs a second later" >&2
        exit 1
    fi
    wait "$program_pid" 2>/dev/null || true
}

for signal in TERM HUP INT KILL; do
    rm -rf "$drafts"
    start
    # "Start" (472,312, 153 x 41), then the first answer box (8,168, 329 x 21).
    xdotool mousemove --window "$main" $((472 + 76)) $((312 + 20 + menu_height)) click 1
    timeout 10 xdotool search --sync --onlyvisible --name '^Step [0-9]+$' >/dev/null
    xdotool mousemove --window "$main" $((8 + 160)) $((168 + 10 + menu_height)) click 1
    words="words before $signal"
    xdotool type --delay 20 "$words"
    # Kept within two seconds of the last key.
    for _ in $(seq 40); do grep -qs "$words" "$drafts"/draft-*.json && break; sleep 0.1; done
    grep -qs "$words" "$drafts"/draft-*.json || { echo "$signal: no draft holds the typed words" >&2; exit 1; }
    end_with "$signal"
    [ ! -s "$work/ideas.txt" ] || { echo "$signal: something was recorded on the way out" >&2; exit 1; }

    start
    message=$(timeout 10 xdotool search --sync --onlyvisible --name '^Brightmill$' | head -n1)
    [ -n "$message" ] || { echo "$signal: the next start did not say the words are back" >&2; exit 1; }
    if [ -n "${SHOTS:-}" ]; then
        mkdir -p "$SHOTS"
        import -window root "$SHOTS/after-$signal.png"
    fi
    grep -qs "$words" "$drafts"/draft-*.json || { echo "$signal: the draft did not survive the restart" >&2; exit 1; }
    xdotool windowactivate --sync "$message" key Return
    end_with KILL
    echo "$signal: the words came back"
done
