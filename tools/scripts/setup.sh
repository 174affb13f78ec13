# What ./play and ./check share. The functions expect the root of the project as the working folder.

say() {
    printf '\n== %s\n' "$*"
}

is_installed() {
    case $1 in
    nodejs) command -v node >/dev/null ;; # these two often come from elsewhere than Debian
    npm) command -v npm >/dev/null ;;
    *) [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]] ;;
    esac
}

install_missing_packages() {
    if ! command -v apt-get >/dev/null; then
        say "This is not Debian: install what packages.txt lists yourself if the build fails"
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        is_installed "$package" || missing+=("$package")
    done < <(grep -v -e '^#' -e '^$' packages.txt)
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "The package lists could not all be updated; going on with what there is."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job for each core, but no more than the memory can hold.
job_count() {
    local cores by_memory
    cores=$(nproc)
    by_memory=$(awk '/^MemTotal/ { print int($2 / 900000) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < by_memory ? cores : by_memory))}"
}

# build PRESET
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --parallel "$(job_count)"
}
