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

# A French Canadian locale, so that a test can check that amounts written
# under it read as in the C locale.
ensure_locales() {
    locale -a 2>/dev/null | grep -qi '^fr_CA\.utf-\?8$' && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1 && sudo="sudo"
    if [ -f /etc/locale.gen ]; then
        $sudo sed -i 's/^# *\(fr_CA\.UTF-8 UTF-8\)/\1/' /etc/locale.gen || true
        grep -q '^fr_CA\.UTF-8 UTF-8' /etc/locale.gen \
            || { echo 'fr_CA.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null; } || true
        $sudo locale-gen >/dev/null || echo "warning: fr_CA.UTF-8 could not be generated" >&2
    fi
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
