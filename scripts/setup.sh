# Sourced by ./run and ./test, which name the Debian packages that they need beyond these.
# shellcheck shell=bash

game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libgles-dev libegl1 libgl1-mesa-dri xfonts-base
    libspng-dev zlib1g-dev libpugixml-dev nlohmann-json3-dev
    python3 librsvg2-bin fluidsynth timgm6mb-soundfont sox lame
    fontconfig fonts-liberation2 fonts-roboto-slab fonts-lobster
)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the packages that are missing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure <folder> [CMake options...]
configure() {
    cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:2}"
}
