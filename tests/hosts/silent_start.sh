#!/usr/bin/env bash
# Without a sound device the desktop program says so in one line of its own: the system's sound library, which
# finds no device, writes nothing of its own, and the game's log stays whole with --verbose.
# Usage: silent_start.sh STONEGENERALS
set -uo pipefail
program=$1
work=$(mktemp -d)
game=
cleanup() {
    [[ -n $game ]] && kill "$game" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A configuration of the system's sound library that names no device: the search fails as on a machine without
# sound, whatever this one has. No window is needed.
: >"$work/sound.conf"
export ALSA_CONFIG_PATH=$work/sound.conf SDL_AUDIODRIVER=alsa SDL_VIDEODRIVER=offscreen
# The offscreen display's libraries keep some memory past the end; the headless tests check the game's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# start NAME ARGUMENTS...: runs the program until it has looked for the device and drawn for a while, then stops it.
start() {
    local name=$1
    shift
    "$program" --data-dir "$work/$name" "$@" 2>"$work/$name.log" &
    game=$!
    for _ in $(seq 300); do
        grep -q "no sound device" "$work/$name.log" && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    sleep 2
    kill -TERM "$game"
    wait "$game"
    local code=$?
    game=
    ((code == 0)) || { echo "$name: the program ended with $code"; cat "$work/$name.log"; exit 1; }
}

start plain
lines=$(<"$work/plain.log")
[[ $(wc -l <<<"$lines") == 1 && $lines == "no sound device, so the game plays in silence: "?* ]] ||
    { echo "without --verbose the start wrote:"; echo "$lines"; exit 1; }
echo "$lines"

start verbose --verbose
said=$(grep -c "no sound device" "$work/verbose.log")
((said == 1)) || { echo "with --verbose the game said $said times that there is no sound"; exit 1; }
if grep -q "^ALSA lib" "$work/verbose.log"; then
    echo "the sound library wrote its own lines:"
    grep "^ALSA lib" "$work/verbose.log"
    exit 1
fi
logged=$(wc -l <"$work/verbose.log")
((logged > 20)) || { echo "with --verbose the game logged only:"; cat "$work/verbose.log"; exit 1; }
echo "with --verbose, $logged lines of the game's own log and one about the sound"
