# shellcheck shell=bash
# Sourced by the other scripts: moves to the project's root and reports failed steps.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# step WHAT ADVICE COMMAND... runs the command. If it fails, says what failed and what to do.
step() {
    local what=$1 advice=$2
    shift 2
    if ! "$@"; then
        printf '\nvorda: %s failed. %s\n' "$what" "$advice" >&2
        exit 1
    fi
}

configure() {
    [[ -f build/$1/build.ninja ]] ||
        step "Configuring the $1 build" "Remove build/$1 and try again." cmake --preset "$1"
}

# build PRESET [TARGET]
build() {
    configure "$1"
    step "The $1 build" "The compiler's messages above say where." \
        cmake --build --preset "$1" --target "${2:-all}"
}
