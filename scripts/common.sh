# Sourced by the other scripts: sets the machine up and defines what they share.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup"

configure() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]: says nothing when all is up to date, and never writes to standard output.
build() {
    local preset=$1
    shift
    configure "$preset"
    local ninja=(cmake --build "$root/build/$preset" ${1:+--target "$@"})
    [[ $("${ninja[@]}" -- -n) == *"no work to do"* ]] || "${ninja[@]}" >&2
}

own_sources() {
    find "$root"/{src,tools,tests,bench} -name '*.h' -o -name '*.cpp' | sort
}

# use_wine_prefix NAME: selects a Wine prefix under build/, making it on first use.
use_wine_prefix() {
    export WINEPREFIX=$root/build/wine/$1 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
    [[ ! -e $WINEPREFIX/prepared ]] || return 0
    mkdir -p "$WINEPREFIX"
    wine wineboot --init &>/dev/null
    # The virtual screen has no window manager; Wine would wait two seconds for one at each window.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f &>/dev/null
    wineserver --wait
    touch "$WINEPREFIX/prepared"
}
