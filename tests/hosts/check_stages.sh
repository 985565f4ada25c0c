#!/usr/bin/env bash
# The check stops at the first stage that fails, names it and the stages that did not run, and calls nothing of
# theirs. It runs here on a copy of itself whose tools only note their calls, failing the one asked for.
# Usage: check_stages.sh CHECK
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/root/tools" "$work/root/tests/fuzz" "$work/bin"
cp "$check" "$work/root/check"
cat >"$work/bin/tool" <<'TOOL'
#!/usr/bin/env bash
call="$(basename "$0") $*"
echo "$call" >>"$CALLS"
[[ -n $FAIL_AT && $call == *"$FAIL_AT"* ]] && exit 1
# Outside a work tree: the sources are found by name.
[[ $call == git* ]] && exit 1
exit 0
TOOL
chmod +x "$work/bin/tool"
for name in clang-format cmake ctest git; do ln -s tool "$work/bin/$name"; done
for name in tools/install-packages tests/fuzz/run tests/long; do cp "$work/bin/tool" "$work/root/$name"; done
touch "$work/root/game.cpp"

all="the packages, the formatting, the order of the includes, the build, the tests, the bridge between threads, the Java library for an app, the fuzzers"
# What fails | the option | the last line on standard error
cases=(
    "install-packages check||the packages failed; not run: ${all#the packages, }"
    "clang-format||the formatting failed; not run: ${all#*the formatting, }"
    "cmake -DROOT||the order of the includes failed; not run: ${all#*includes, }"
    "cmake --build --preset dev||the build failed; not run: ${all#*the build, }"
    "ctest --preset dev||the tests failed; not run: ${all#*the tests, }"
    "cmake --build --preset threads||the bridge between threads failed; not run: ${all#*threads, }"
    "ctest --preset threads||the bridge between threads failed; not run: ${all#*threads, }"
    "cmake --workflow --preset java||the Java library for an app failed; not run: the fuzzers"
    "ctest --preset java||the Java library for an app failed; not run: the fuzzers"
    "run 5 1||the fuzzers failed"
    "run 5 1|--long|the fuzzers failed; not run: the long proofs"
    "long 3|--long|the long proofs failed"
)
failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r failing option expected <<<"$case"
    : >"$work/calls"
    # shellcheck disable=SC2086
    PATH="$work/bin:$PATH" CALLS="$work/calls" FAIL_AT=$failing SG_JOBS=3 "$work/root/check" $option \
        >"$work/out" 2>"$work/err"
    code=$?
    said=$(tail -1 "$work/err")
    last=$(tail -1 "$work/calls")
    if ((code == 0)) || [[ $said != "./check: $expected" || $last != *"$failing"* ]]; then
        echo "FAIL when $failing fails: exit code $code, said \"$said\", last call \"$last\""
        failures=$((failures + 1))
    fi
done

# With nothing failing, every stage runs and the check says nothing of failures.
: >"$work/calls"
PATH="$work/bin:$PATH" CALLS="$work/calls" FAIL_AT= SG_JOBS=3 "$work/root/check" --long >"$work/out" 2>"$work/err"
code=$?
if ((code != 0)) || [[ -s $work/err ]] || ! grep -q "^Checked in" "$work/out" || [[ $(tail -1 "$work/calls") != "long 3" ]]; then
    echo "FAIL with nothing failing: exit code $code"
    cat "$work/err"
    failures=$((failures + 1))
fi

((failures == 0)) || exit 1
echo "each failing stage is named with the stages it kept from running"
