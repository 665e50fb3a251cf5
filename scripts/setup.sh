# shellcheck shell=bash
# What the project's commands share. They source this file from the top of the checkout.

# shellcheck disable=SC2034
game_packages=(g++ make cmake qt6-base-dev fonts-dejavu-core)

# Installs those of the named Debian packages that are missing. Without apt it does nothing,
# and the build names whatever it cannot find.
need() {
    command -v apt-get >/dev/null || return 0

    local package missing=() as_root=()
    for package; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source need not keep the packages from coming from another.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [OPTION...] builds in build/PRESET, configuring it the first time.
build() {
    [[ -f build/$1/Makefile || -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$@" --parallel "$(getconf _NPROCESSORS_ONLN)"
}
