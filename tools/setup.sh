# Shared set-up for run.sh and test.sh: install what is missing from
# Debian's packages, configure once, build incrementally.
# shellcheck shell=bash

QUILLORA_PACKAGES=(
    cmake g++ ninja-build ccache pkg-config
    qtbase5-dev libqt5sql5-sqlite
    libtinyxml-dev libssl-dev
    xvfb xauth fonts-dejavu-core xdotool x11-apps imagemagick twm xfonts-base
    openssl poppler-utils locales
    default-jdk-headless libpdfbox2-java libfontbox2-java libcommons-logging-java
    libzxing-core-java libzxing-dev libasm-java
)

ensure_packages() {
    local missing=()
    local p
    for p in "${QUILLORA_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "error: these packages are missing and this is not root: ${missing[*]}" >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_project() {
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    if [ ! -f build/CMakeCache.txt ]; then
        local gen=()
        command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
        cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE=Release
    fi
    cmake --build build -j"$jobs"
}
