# Shared by ./run, ./check and ./bench. Source it; it sets $root to the top of the checkout.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done < <(grep -vE '^\s*(#|$)' "$root/packages.txt")
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        as_root=(sudo)
        echo "Installing with sudo, which may ask for your password: ${missing[*]}" >&2
    else
        echo "Installing: ${missing[*]}" >&2
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: progress goes to standard error, leaving standard output to the job itself.
build() (
    preset=$1
    shift
    cd "$root"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" ${1:+--target} "$@" >&2
)
