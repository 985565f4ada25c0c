#!/usr/bin/env bash
# Opens the desktop program in a real window on a virtual X display, clicks into it through the X server, waits for
# the game to report the touch at the matching surface point, and logs in through the game's buttons. Exits 77
# (skipped) without Xvfb or xdotool.
# Usage: window_click.sh STONEGENERALS
set -uo pipefail
program=$1
work=$(mktemp -d)

# Without a display, and with a bad option, the program says why in one line and fails.
for arguments in "--data-dir $work/data" "--size 1x1" "--data-dir /dev/null/data"; do
    # shellcheck disable=SC2086
    message=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" $arguments 2>&1 >/dev/null)
    code=$?
    ((code != 0)) || { echo "$arguments: exit code 0"; exit 1; }
    [[ $(wc -l <<<"$message") == 1 && $message == stonegenerals:* ]] || { echo "$arguments: $message"; exit 1; }
    echo "$message"
done

command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A screen of 1080 lines: a window for a surface of 1280 must shrink to fit it and keep its proportions.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

# The display's own libraries (D-Bus, the GL driver) keep some memory past the end; the headless tests check the
# game's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$program" --data-dir "$work/data" --size 720x1280 --verbose 2>"$work/game.log" &
pids+=($!)
game=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name "Stone Generals" | head -1)
[[ -n $window ]] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window ${WIDTH}x${HEIGHT}"
((HEIGHT < 1080 && HEIGHT > 900)) || { echo "the window does not fit the screen: ${WIDTH}x${HEIGHT}"; exit 1; }
((WIDTH * 16 > HEIGHT * 9 - 32 && WIDTH * 16 < HEIGHT * 9 + 32)) || { echo "the window lost its proportions"; exit 1; }

# Give the game a moment to draw its first frames, then click a quarter of the way across, from the top.
sleep 2
xdotool mousemove --window "$window" $((WIDTH / 4)) $((HEIGHT / 4)) click 1
for _ in $(seq 100); do
    grep -q "touch at" "$work/game.log" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
line=$(grep -m1 "touch at" "$work/game.log") || { echo "the game saw no touch"; cat "$work/game.log"; exit 1; }
echo "$line"
# 720 x 1280 surface points, y from the foot: a quarter across and three quarters up.
[[ $line =~ touch\ at\ ([0-9]+),([0-9]+) ]] || exit 1
x=${BASH_REMATCH[1]}
y=${BASH_REMATCH[2]}
((x > 170 && x < 190 && y > 950 && y < 970)) || { echo "the touch landed at $x,$y"; exit 1; }

# Through the game's own buttons: "Enter Game" on the title, then the login button, which asks the phone's side for
# the platform login. The game lays out 640 x 960 design points, fitted into the 720 x 1280 surface: 1.125 times as
# large, 100 points up from the foot.
at() {
    local sx=$(($1 * 1125 / 1000)) sy=$((100 + $2 * 1125 / 1000))
    echo "$((sx * WIDTH / 720)) $(((1280 - sy) * HEIGHT / 1280))"
}
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(at 320 50) click 1
for _ in $(seq 30); do
    sleep 1
    grep -q "platform command 90" "$work/game.log" && break
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(at 320 575) click 1
done
grep -q "platform command 90" "$work/game.log" || { echo "the login button did not answer"; cat "$work/game.log"; exit 1; }
echo "the login button asked for the platform login"
touches=$(grep "touch at" "$work/game.log")

# Between frames the game sleeps: its own thread uses well under half a core.
ticks() { awk '{print $14 + $15}' "/proc/$game/task/$game/stat"; }
before=$(ticks)
sleep 3
used=$(($(ticks) - before))
echo "the game's thread used $used of $((3 * $(getconf CLK_TCK))) clock ticks in 3 s"
((used * 2 < 3 * $(getconf CLK_TCK))) || { echo "the frame loop spins"; exit 1; }

# A wider window shows the surface whole, in its middle, and still maps the mouse onto it.
xdotool windowsize --sync "$window" 1000 800
sleep 1
xdotool mousemove --window "$window" 500 400 click 1
for _ in $(seq 50); do
    [[ $(grep -c "touch at" "$work/game.log") -gt $(grep -c "touch at" <<<"$touches") ]] && break
    sleep 0.1
done
line=$(grep "touch at" "$work/game.log" | tail -1)
[[ $line =~ touch\ at\ ([0-9]+),([0-9]+) ]] || exit 1
((BASH_REMATCH[1] > 350 && BASH_REMATCH[1] < 370 && BASH_REMATCH[2] > 630 && BASH_REMATCH[2] < 650)) ||
    { echo "after a resize the touch landed at ${BASH_REMATCH[1]},${BASH_REMATCH[2]}"; exit 1; }
echo "resized: $line"

# Asked to stop, as by closing its window, the program ends cleanly.
kill -TERM "$game"
timeout 30 tail --pid="$game" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$game"
code=$?
((code == 0)) || { echo "the program ended with $code"; cat "$work/game.log"; exit 1; }
echo "the window answered a real click"
