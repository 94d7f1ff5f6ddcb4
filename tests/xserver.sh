# Sourced by the tests that run the real program: a private X server with a window manager.
# Xvfb takes a free display number itself and writes it to us once it accepts connections, so another
# X server starting at the same moment cannot take the same one. Sets DISPLAY, $work (a scratch folder,
# removed at exit) and $pids (processes ended at exit; add the program's).
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 number <"$work/display" || true
[[ "${number:-}" =~ ^[0-9]+$ ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$number
echo "display: $DISPLAY"

openbox >"$work/wm.log" 2>&1 &
pids+=($!)
sleep 0.5
