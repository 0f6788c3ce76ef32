#!/usr/bin/env bash
# Runs the real program in a real window: window_test.sh PROGRAM
set -euo pipefail
program=$1

if [[ ${2-} != --inside ]]; then
    # Without a display there is one line of complaint, and a failure.
    if complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$program" 2>&1); then
        exit 1
    fi
    [[ $complaint == "corvinta: cannot open a window: no display is available" ]]
    exec env -u WAYLAND_DISPLAY xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' "$0" "$program" --inside
fi

# The window system's libraries keep memory until exit, by design.
ASAN_OPTIONS=detect_leaks=0 timeout 120 "$program" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Corvinta$')
[[ $(xdotool getwindowgeometry "$window") == *480x640* ]]

click() { xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) click 1; }

# A digest of the lower 240 rows of the screen, which the chrono does not touch.
board() { xwd -silent -id "$window" | tail -c $((480 * 480 * 4)) | cksum; }

# Clicks the points X Y [X Y ...] and waits until the picture has changed.
play() {
    local before
    before=$(board)
    while (($#)); do
        click "$1" "$2"
        shift 2
    done
    for _ in {1..200}; do
        sleep 0.1
        [[ $(board) != "$before" ]] && return
    done
    echo "the screen did not change" >&2
    return 1
}

sleep 1
play 16 304              # back to the last page
play 120 160             # Fifteen
play 194 305             # play
play 48 128 96 128 144 128 144 224 48 224 48 128  # once round the edge, wherever the gap starts
click 232 8              # quit
wait "$pid"
