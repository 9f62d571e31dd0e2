# Shared by ./play, ./check, ./measure and .ci/run. Expects to be sourced with `root` set to the checkout.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$root/packages.txt"); do
    [[ $(dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# As many jobs as there are cores, but a gigabyte of memory for each.
job_count() {
  awk -v cores="$(nproc)" '/^MemTotal/ { g = int($2 / 1048576); print (g < 1 ? 1 : g < cores ? g : cores) }' /proc/meminfo
}

# build PRESET [TARGET...]
build() {
  local preset=$1 folder=$root/build
  shift
  [[ $preset == default ]] || folder+=/$preset
  [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  ninja -C "$folder" -j "$(job_count)" "$@" >&2
}

# A command to run the tests under, if they need one.
launcher=()

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
  "${launcher[@]}" ctest --test-dir "$root/$1" -j "$(job_count)" --output-on-failure --no-tests=error --progress "${@:2}"
}
