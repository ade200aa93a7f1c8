# Shared by ./play and ./test: installs the missing packages and builds. Expects $root to be the checkout.

install_packages() {
    local missing=() package sudo=()
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $(sed 's/#.*//' "$root/tools/packages.txt"); do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing with apt: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build_preset PRESET FOLDER [TARGET...]: configures FOLDER once, then builds what is out of date.
build_preset() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$folder" --parallel "$(nproc)" --target "${@:-all}"
}

# build [TARGET...]
build() {
    build_preset release build "$@"
}
