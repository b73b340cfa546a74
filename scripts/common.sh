# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the README's commands: install what is missing, then build.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TONAVIK_BUILD_DIR:-$TOP/build}

# What the program needs to build and run besides what debian/control's Build-Depends names (those
# come from there, the one list of them): Ninja, the benchmarks' library, qt6-wayland for a native
# window on a Wayland desktop, Debian's translations of Qt's own texts.
RUN_PACKAGES=(build-essential dpkg-dev ninja-build pkg-config libgl-dev libbenchmark-dev fontconfig alsa-utils
              qt6-wayland qt6-translations-l10n)
# What the tests need besides: displays (X and Wayland), a sound server that paces in real time,
# input and screenshots, and a tracer that makes a system call fail once.
TEST_PACKAGES=(xvfb xauth weston pulseaudio libasound2-plugins xdotool x11-apps x11-utils imagemagick
               appstream desktop-file-utils dpkg-dev file clang-format lintian strace)
# What the Debian package is made with; its build dependencies come from debian/control.
PACKAGE_PACKAGES=(build-essential dpkg-dev debhelper)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

# Whatever debian/control asks to build with and is not there yet.
install_build_dependencies() {
    if ! dpkg-checkbuilddeps "$TOP/debian/control" 2>/dev/null; then
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends "$TOP"
    fi
}

# All that building and running the program takes.
install_program_packages() {
    install_missing "${RUN_PACKAGES[@]}"
    install_build_dependencies
}

# build [PRESET [CMAKE-ARGS]]: a preset of CMakePresets.json, "linux" unless named, into $BUILD.
build() {
    cmake --preset "${1:-linux}" -S "$TOP" -B "$BUILD" "${@:2}"
    cmake --build "$BUILD"
}
