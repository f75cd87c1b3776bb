# The set-up shared by ./play and ./test; sourced, not run. It installs the
# Debian packages the build needs (only those missing) and configures build/
# with CMake and Ninja:   source tools/setup.sh; triword_setup [CMake options]

TRIWORD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TRIWORD_BUILD="$TRIWORD_ROOT/build"

TRIWORD_PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev
  libsdl2-mixer-dev libsdl2-image-dev nlohmann-json3-dev libfontconfig-dev
  libgtest-dev libbenchmark-dev libssl-dev libvorbis-dev dpkg-dev)
# The Chinese font: Noto Sans CJK has a Regular and a Bold face, so bold
# Chinese text keeps its strokes apart. WenQuanYi Micro Hei (one weight,
# bold made heavier by SDL_ttf) is installed only when Noto cannot be and
# no other font covers Chinese.
TRIWORD_CJK_FONT=fonts-noto-cjk
TRIWORD_CJK_FALLBACK_FONT=fonts-wqy-microhei

# Prints, one a line, the packages among "$@" that dpkg has not installed.
triword_missing_packages() {
  local package
  for package in "$@"; do
    if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]]; then
      echo "$package"
    fi
  done
}

# Whether fontconfig lists a font matching the pattern $1.
triword_has_font() {
  command -v fc-list >/dev/null && [[ -n "$(fc-list "$1" 2>/dev/null)" ]]
}

triword_install_cjk_font() {
  if triword_has_font "Noto Sans CJK TC" || triword_has_font "Noto Sans CJK SC"; then return 0; fi
  triword_install "$TRIWORD_CJK_FONT" && return 0
  if triword_has_font :lang=zh; then
    echo "setup: $TRIWORD_CJK_FONT could not be installed; bold Chinese text is drawn heavier by SDL_ttf" >&2
    return 0
  fi
  triword_install "$TRIWORD_CJK_FALLBACK_FONT"
}

triword_install_packages() {
  triword_install "${TRIWORD_PACKAGES[@]}" && triword_install_cjk_font
}

# Installs those of the Debian packages "$@" that are missing.
triword_install() {
  local missing=() sudo=()
  mapfile -t missing < <(triword_missing_packages "$@")
  if (( ${#missing[@]} == 0 )); then return 0; fi

  if ! command -v apt-get >/dev/null; then
    echo "setup: missing ${missing[*]}, and there is no apt-get to install them" >&2
    return 1
  fi
  if (( EUID != 0 )); then
    if ! command -v sudo >/dev/null; then
      echo "setup: missing ${missing[*]}; run as root or install sudo" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "setup: installing ${missing[*]}" >&2
  # Standard input stays out of it: ./play may be reading a script from it.
  "${sudo[@]}" apt-get update </dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" </dev/null
}

# Configures the build folder $1 with the CMake options that follow; Ninja
# is chosen when the folder is new (an existing build keeps its generator
# and its cached options).
triword_configure_folder() {
  local build=$1 generator=()
  shift
  [[ -f "$build/CMakeCache.txt" ]] || generator=(-G Ninja)
  cmake -S "$TRIWORD_ROOT" -B "$build" "${generator[@]}" "$@"
}

# Configures build/.
triword_configure() { triword_configure_folder "$TRIWORD_BUILD" "$@"; }

triword_setup() {
  triword_install_packages
  triword_configure "$@"
}
