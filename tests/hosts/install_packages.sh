#!/usr/bin/env bash
# The package installer asks apt no questions, also through sudo, which starts apt with a fresh environment. It runs
# here on a copy of itself among stand-ins: every package is missing, sudo drops the environment as sudo does, and
# apt only notes what it was asked and how.
# Usage: install_packages.sh INSTALL_PACKAGES
set -uo pipefail
installer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/root/tools" "$work/bin"
cp "$installer" "$work/root/tools/install-packages"
printf '%s\n' "# A package a line, and the command that needs it." "game-dev play" "test-dev check" \
    >"$work/root/tools/packages.txt"
cat >"$work/bin/dpkg-query" <<'TOOL'
#!/usr/bin/env bash
exit 1
TOOL
cat >"$work/bin/sudo" <<'TOOL'
#!/usr/bin/env bash
exec env -i PATH="$PATH" CALLS="$CALLS" "$@"
TOOL
cat >"$work/bin/apt-get" <<'TOOL'
#!/usr/bin/env bash
echo "${DEBIAN_FRONTEND:-unset} $*" >>"$CALLS"
TOOL
chmod +x "$work/bin/"*

failures=0
# expect HOW WHAT CALLS: the installer for WHAT, as root or through sudo, asked apt for exactly CALLS.
expect() {
    local how=$1 what=$2 expected=$3 run=()
    [[ $how == sudo && $EUID == 0 ]] && run=(unshare --user)
    : >"$work/calls"
    env -u DEBIAN_FRONTEND PATH="$work/bin:$PATH" CALLS="$work/calls" "${run[@]}" \
        bash "$work/root/tools/install-packages" "$what" >"$work/out" 2>&1
    local code=$? said
    said=$(cat "$work/calls")
    if ((code != 0)) || [[ $said != "$expected" ]]; then
        echo "FAIL for $what $how: exit code $code, apt was asked:"
        echo "$said"
        cat "$work/out"
        failures=$((failures + 1))
    fi
}

if [[ $EUID == 0 ]] && ! unshare --user true 2>/dev/null; then
    echo "no user namespace to run the installer in as another user"
    exit 77
fi
for how in sudo root; do
    [[ $how == root && $EUID != 0 ]] && continue
    expect "$how" play "noninteractive update -q
noninteractive install -y -q --no-install-recommends game-dev"
    expect "$how" check "noninteractive update -q
noninteractive install -y -q --no-install-recommends game-dev test-dev"
done
((failures == 0)) && echo "apt asked nothing as root or through sudo"
exit $((failures > 0))
