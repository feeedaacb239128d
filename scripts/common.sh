# What the scripts share. Sourcing it moves to the top of the repository.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
  echo "$*" >&2
  exit 1
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
  command -v dpkg-query > /dev/null || fail "This needs Debian 12; scripts/packages.txt lists what to install elsewhere."
  local missing
  mapfile -t missing < <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' |
    grep -vxFf - scripts/packages.txt)
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  as_root apt-get update -qq &&
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    fail "The missing packages could not be installed."

  # The package starts a service that listens on every interface, and we only ever run a private node.
  if [[ " ${missing[*]} " == *" rabbitmq-server "* && -d /run/systemd/system ]]; then
    as_root systemctl disable --now --quiet rabbitmq-server || true
  fi
}

# build PRESET [TARGET]...; VELMORA_JOBS caps the parallel jobs on a shared machine.
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level WARNING > /dev/null ||
    fail "The build could not be configured."
  ninja -C "build/$preset" ${VELMORA_JOBS:+-j "$VELMORA_JOBS"} "$@" || fail "The build failed."
}

# Every C++ file, whether or not git knows it.
list_sources() {
  find src devserver tests cmake -name '*.cpp' -o -name '*.h' | sort
}
