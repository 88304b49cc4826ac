# What ./play and ./check share. Sourced from the top of the checkout.

# Installs the packages of packages.txt that are missing.
install_packages() {
    local wanted installed missing sudo=()
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER: configures the first time, then builds what has changed.
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >&2
    cmake --build --preset "$1" >&2
}
