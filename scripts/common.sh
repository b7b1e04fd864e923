# Shared by the scripts: installs missing Debian packages, configures and builds.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${GLIMROW_BUILD_DIR:-$root/build}"

# What building and playing the game need, and no more.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  qt6-l10n-tools qt6-tools-dev qt6-charts-dev qt6-websockets-dev
  libsdl2-mixer-dev
  fonts-ipafont-gothic
)
# What building the tests needs in addition (Qt's private headers: a test turns on accessibility offscreen).
test_build_packages=(libgtest-dev qt6-base-private-dev)
# What running every test needs in addition: the install test validates the desktop entry and the AppStream
# data and checks the Debian package with lintian; the game plays recordings of its music, and a General
# MIDI soundfont only for a piece a player has replaced, which the tests play; nginx on the loopback address
# in front of two game servers, and openssl making the certificate of its TLS.
test_packages=("${test_build_packages[@]}" desktop-file-utils appstream lintian fluid-soundfont-gm nginx-light openssl)

ensure_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Some Debian packages are missing. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

configure_and_build() {
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build" -j"$(nproc)"
}

# The play build: a newer compiler's new warning never stops a player from building the game.
build_for_play() {
  configure_and_build -DGLIMROW_BUILD_TESTS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF "$@"
}

# The test build: the compiler itself fails on any warning, so a file with one never leaves an object
# behind and fails every build until it is fixed, not only the build that happened to compile it.
build_for_tests() {
  configure_and_build -DGLIMROW_BUILD_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
}
