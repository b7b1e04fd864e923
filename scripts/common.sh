# Shared by play.sh and test.sh: installs missing Debian packages, configures and builds.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${GLIMROW_BUILD_DIR:-$root/build}"

# What building, playing and testing the game need.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  libsdl2-mixer-dev
  fonts-ipafont-gothic
  libgtest-dev
  desktop-file-utils appstream
)
# Only the tests need these: the game plays recordings of its music, and a General MIDI soundfont only
# for a piece a player has replaced; the tests play one.
test_packages=(fluid-soundfont-gm)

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

# The same, and any compiler warning fails it: the tests and CI hold the code to no warnings.
configure_and_build_without_warnings() {
  local log="$build/build-warnings.log"
  mkdir -p "$build"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build" -j"$(nproc)" 2>&1 | tee "$log"
  if grep -q 'warning:' "$log"; then
    echo "The build has compiler warnings (above); fix them." >&2
    exit 1
  fi
}
