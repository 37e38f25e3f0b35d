# shellcheck shell=bash
# What ./run, ./test and .ci/run share. They source this file.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { echo "$*" >&2; }

fail() {
  say "$*"
  exit 1
}

missing_packages() {
  local installed package
  installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
  while read -r package; do
    grep -qxF "installed $package" <<<"$installed" || echo "$package"
  done < <(grep -vE '^\s*(#|$)' "$root/packages.txt")
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian: going on in the hope that what packages.txt names is installed."
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]} > 0)) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Please install these packages as root: ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --yes --no-install-recommends "${missing[@]}" >&2
}

# configure FOLDER TYPE [SANITIZERS] does nothing to a folder that is already set up that way.
configure() {
  local folder=$root/$1 type=$2 sanitizers=${3:-}
  if [[ -f $folder/build.ninja ]] && grep -qx "CMAKE_BUILD_TYPE:STRING=$type" "$folder/CMakeCache.txt" &&
    grep -qx "PELVANO_SANITIZE:STRING=$sanitizers" "$folder/CMakeCache.txt"; then
    return
  fi
  cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING \
    -DCMAKE_BUILD_TYPE="$type" -DPELVANO_SANITIZE="$sanitizers" >&2
}

# build FOLDER TARGET...
build() {
  cmake --build "$root/$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:2}" -- -k 0 >&2
}

# The sanitizers of GCC 12 and Clang 14 crash at random under the wider address randomisation of recent kernels.
without_address_randomisation() {
  if setarch --addr-no-randomize true 2>/dev/null; then setarch --addr-no-randomize "$@"; else "$@"; fi
}

# run_tests FOLDER [CTEST OPTIONS] keeps the tests away from the user's display and speakers.
run_tests() {
  without_address_randomisation env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
    ctest --test-dir "$root/$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --progress \
    --no-tests=error "${@:2}"
}
