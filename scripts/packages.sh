# The Debian packages that the project needs, and `need`, which sees to them.

game_packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev libcli11-dev
  fonts-bebas-neue fonts-yrsa-rasa
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev)
check_packages=(clang-format clang-tidy xvfb xdotool imagemagick g++-aarch64-linux-gnu qemu-user)

# Installs those of the packages that are missing. Where that cannot be done, it names them.
need() {
  if ! command -v apt-get >/dev/null; then
    name_what_is_missing
    return
  fi
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing the packages that are missing: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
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
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" ${2:+--target "$2"} >&2
}
