# What the project's scripts share, for sourcing.

# The folder of the project's caches (the Windows toolkit build, the Wine
# prefix, the npm packages, the locales of the tests): TOVRISK_CACHE, or
# ~/.cache/tovrisk.
TOVRISK_CACHE=${TOVRISK_CACHE:-${HOME:-/root}/.cache/tovrisk}
export TOVRISK_CACHE

# Runs a command as root: directly as root, through sudo otherwise.
as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs those of the Debian packages named that are not installed yet,
# in one go; quick when all are there. WHO names the script in its message.
install_missing_packages() {
    local who=$1 package
    shift
    local -a missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "$who: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Whether the Windows leg is skipped: TOVRISK_SKIP_WINDOWS=1 skips it on a
# developer's machine, never in CI.
windows_leg_skipped() {
    [[ ${TOVRISK_SKIP_WINDOWS:-0} == 1 && ${CI:-} != true ]]
}

# The version that the build gives the program: CMake's project version.
project_version() {
    sed -n 's/^project(Tovrisk VERSION \([0-9.]*\).*/\1/p' \
        "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt"
}

# The date of the newest release in CHANGELOG.md ("## 0.8 - 2027-01-02") as
# seconds since 1970 (its midnight, UTC): SOURCE_DATE_EPOCH of the packages.
release_epoch() {
    local date
    date=$(sed -n 's/^## [0-9][0-9.]* - \([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\)$/\1/p' \
        "$(dirname "${BASH_SOURCE[0]}")/../../CHANGELOG.md" | head -n1)
    [[ -n $date ]] || { echo "release_epoch: no release date in CHANGELOG.md" >&2; return 1; }
    date -u -d "$date" +%s
}

# The AppStream id, which names the desktop entry and the metadata file:
# TOVRISK_APP_ID of the top CMakeLists.txt.
project_app_id() {
    sed -n 's/^set(TOVRISK_APP_ID \([A-Za-z0-9.]*\)).*/\1/p' \
        "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt"
}

# Runs COMMAND until it succeeds, ten times a second for up to SECONDS;
# false when it never did. Usage: wait_until SECONDS COMMAND...
wait_until() {
    local tries=$(($1 * 10))
    shift
    for _ in $(seq 1 "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
