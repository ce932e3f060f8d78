# Shared by the scripts: where things lie, and how packages and sources are fetched.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/vellicor

say() { printf '== %s\n' "$*" >&2; }
fail() { printf '%s: %s\n' "$(basename "$0")" "$*" >&2; exit 1; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    as_root dpkg --configure --pending # finishes an installation that was interrupted
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

debian_mirror() {
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sed -n 1p
}

# apt-get against Debian 13, with lists and state of its own: the system's packages stay as they are.
trixie_apt() {
    local state=$cache/apt
    local options=(-qq -o Dir::Etc::sourcelist="$state/sources.list" -o Dir::Etc::sourceparts=-
        -o Dir::State::lists="$state/lists" -o Dir::Cache="$state/cache" -o APT::Sandbox::User="$(id -un)")

    if [ -z "${trixie_lists_are_fresh:-}" ]; then
        [ -n "$(debian_mirror)" ] || as_root apt-get update -qq
        local mirror type
        mirror=$(debian_mirror)
        [ -n "$mirror" ] || fail "this machine's apt knows no Debian mirror"

        mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
        for type in deb deb-src; do
            echo "$type [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main"
        done >"$state/sources.list"
        apt-get "${options[@]}" update
        trixie_lists_are_fresh=1
    fi

    apt-get "${options[@]}" "$@"
}

# Shows a command's output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { printf '%s\n' "$output" >&2; return 1; }
}

# unpack ARCHIVE FOLDER: the content of the archive's one top folder goes into FOLDER.
unpack() {
    mkdir -p "$2"
    tar --extract --file "$1" --directory "$2" --strip-components=1 --no-same-owner
}

# provide PATH MESSAGE MAKER: unless PATH exists, runs "MAKER RESULT" in a scratch folder and moves RESULT to PATH.
# So an interrupted run leaves nothing that a later one would take for finished.
provide() {
    [ ! -e "$1" ] || return 0
    mkdir -p "$(dirname "$1")"
    (
        flock 9
        [ ! -e "$1" ] || exit 0
        say "$2"
        rm -rf "$cache/scratch"
        mkdir "$cache/scratch"
        cd "$cache/scratch"
        "$3" "$PWD/result"
        mv result "$1"
        rm -rf "$cache/scratch"
    ) 9>"$cache/lock"
}

# build PRESET [TARGET...]: configures the preset's tree when it is new, and builds it.
build() {
    local preset=$1
    shift
    cd "$root"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
