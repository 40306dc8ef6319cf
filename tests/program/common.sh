# shellcheck shell=bash
# Sourced by the tests of the program itself, whose path is their one argument.

set -euo pipefail
vorda=$1
# The process of a second program, if the test needs one. It is ended with the test.
helper=

# Runs the calling script again on a display just large enough for a 540 x 1170 window.
need_display() {
    [[ -n ${ON_TEST_DISPLAY:-} ]] ||
        ON_TEST_DISPLAY=1 exec "$(dirname "$0")/../../scripts/on-display" 600x1218 "$0" "$vorda"
    HOME=$(mktemp -d)
    export HOME XDG_CONFIG_HOME=$HOME/.config XDG_RUNTIME_DIR=$HOME QT_QPA_PLATFORM=xcb
    unset XDG_DATA_HOME XDG_STATE_HOME DBUS_SESSION_BUS_ADDRESS
    log=$HOME/log
    trap 'kill ${pid:-} $helper 2>/dev/null || true; wait; rm -rf "$HOME"' EXIT
}

fail() {
    echo "FAILED: $*" >&2
    [[ ! -f ${log:-} ]] || cat "$log" >&2
    exit 1
}

# eventually WHAT COMMAND... waits until the command succeeds.
eventually() {
    local what=$1 tries
    shift
    for ((tries = 0; tries < 600; tries++)); do
        "$@" &>/dev/null && return 0
        sleep 0.1
    done
    fail "$what"
}

# shellcheck disable=SC2120 # The options are optional.
launch() {
    "$vorda" "$@" 2>"$log" &
    pid=$!
    eventually "no window opened" xdotool search --onlyvisible --name '^Vorda$'
    window=$(xdotool search --onlyvisible --name '^Vorda$')
    eventually "the first frames did not run" stored AppStarts '[0-9]*'
}

# tap X Y, on a screen 1080 wide. Input is queued, so the pause only has to cover the next frames.
tap() {
    xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)) click 1
    sleep 1
}

# stored KEY VALUE
stored() {
    grep -qx "$1=$2" "$XDG_CONFIG_HOME/Vorda/Vorda.conf"
}

# Quits as a user does, by the back key. A second press that comes too late counts as a first one.
quit() {
    xdotool windowfocus --sync "$window"
    eventually "Escape did not quit" escape_has_quit
    wait "$pid" || fail "the program ended with status $?"
    pid=
}

escape_has_quit() {
    xdotool key Escape
    ! kill -0 "$pid"
}
