# The Debian packages that the project needs, and `need`, which sees to them.

game_packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgles-dev libegl1 libegl-mesa0 libgl1 libglx-mesa0 libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev libcli11-dev
  fonts-bebas-neue fonts-yrsa-rasa
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev)
check_packages=(clang-format clang-tidy xvfb xdotool imagemagick g++-aarch64-linux-gnu qemu-user)

is_installed() { [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]; }

# Installs those of the packages that are missing, as far as it can. Then it goes on with what is
# there, unless the game cannot be built with that.
need() {
  local package absent=()
  if command -v apt-get >/dev/null; then
    for package; do is_installed "$package" || absent+=("$package"); done
    ((${#absent[@]})) || return 0
    install_packages "${absent[@]}" && return 0
    absent=()
    for package; do is_installed "$package" || absent+=("$package"); done
    echo "Could not install: ${absent[*]}. Trying with what is there." >&2
  fi
  name_what_is_missing
}

install_packages() {
  local package known=() as_root=()
  ((EUID == 0)) || as_root=(sudo)
  ((EUID == 0)) || command -v sudo >/dev/null || return 1
  echo "Installing the packages that are missing: $*" >&2
  "${as_root[@]}" apt-get update -qq >&2 || true
  # One name that it does not know would make apt refuse them all.
  for package; do
    if apt-get install --simulate "$package" &>/dev/null; then known+=("$package"); fi
  done
  ((${#known[@]})) && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${known[@]}" >&2 && ((${#known[@]} == $#))
}

# CMake names any header or font that is still missing after these.
name_what_is_missing() {
  local name missing=()
  for name in c++ cmake ninja pkg-config; do
    command -v "$name" >/dev/null || missing+=("$name")
  done
  for name in sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2; do
    pkg-config --exists "$name" 2>/dev/null || missing+=("$name")
  done
  ((${#missing[@]})) || return 0
  echo "Please install: ${missing[*]} (scripts/packages.sh has Debian's names for everything)" >&2
  return 1
}

# build PRESET [TARGET]
build() {
  if ! cmake --preset "$1" --log-level=WARNING >/dev/null; then
    echo "Please install what CMake names above (scripts/packages.sh has Debian's names)" >&2
    return 1
  fi
  cmake --build --preset "$1" ${2:+--target "$2"} >&2
}
