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

# build [TARGET...]
build() {
    [[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset release
    cmake --build "$root/build" --parallel "$(nproc)" --target "${@:-all}"
}
