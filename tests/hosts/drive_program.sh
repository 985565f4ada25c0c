#!/usr/bin/env bash
# The drive program answers each command line with one line of JSON, repeats a run exactly, and refuses bad
# options in one line.
# Usage: drive_program.sh DRIVE
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

answers=$(printf 'wait 0.1\nfly\ntap 320 480\ndump\nshot %s/frame.png\n' "$data" |
    "$drive" --data-dir "$data" --clock 1700000000 --size 320x480)
[[ $(wc -l <<<"$answers") == 5 ]] || { echo "expected 5 answers, got: $answers"; exit 1; }
[[ $(sed -n 1p <<<"$answers") == '{"ok":true}' ]] || { echo "wait: $answers"; exit 1; }
[[ $(sed -n 2p <<<"$answers") == '{"error":"unknown command: fly"}' ]] || { echo "fly: $answers"; exit 1; }
grep -q '"nodes":\[' <<<"$(sed -n 4p <<<"$answers")" || { echo "dump: $answers"; exit 1; }
[[ -s $data/frame.png ]] || { echo "no shot written"; exit 1; }

# The same clock, data and commands give the same run, to the byte.
for run in 1 2; do
    mkdir -p "$data/run$run"
    printf 'wait 3\ntap 320 50\nwait 3\ntap 320 575\nwait 5\nshot %s/run%s/frame.png\ndump\n' "$data" "$run" |
        "$drive" --data-dir "$data/run$run/data" --clock 1767000000 --account veteran >"$data/run$run/answers"
done
cmp -s "$data/run1/answers" "$data/run2/answers" || { echo "two runs answered differently"; exit 1; }
cmp -s "$data/run1/frame.png" "$data/run2/frame.png" || { echo "two runs drew differently"; exit 1; }

for bad in "--size 12" "--nonsense" "--data-dir $data/frame.png"; do
    set +e
    # shellcheck disable=SC2086
    message=$("$drive" $bad </dev/null 2>&1 >/dev/null)
    code=$?
    set -e
    ((code != 0)) || { echo "$bad: exit code 0"; exit 1; }
    [[ $(wc -l <<<"$message") == 1 && $message == drive:* ]] || { echo "$bad: $message"; exit 1; }
done
echo "drive answers commands and refuses bad options"
