#!/usr/bin/env bash
# Starts the two built programs under Xvfb, logs in with real keys, and exits.
#   log_in.sh CLIENT SERVER
set -euo pipefail
client=$1
server=$2

# The client knows only one port. In a network of its own it cannot meet a server that already runs on this machine.
if [ -z "${IN_OWN_NETWORK:-}" ] && unshare --map-root-user --net true 2>/dev/null; then
    IN_OWN_NETWORK=1 exec unshare --map-root-user --net "$0" "$@"
fi
[ -z "${IN_OWN_NETWORK:-}" ] || PATH=$PATH:/usr/sbin ip link set lo up

work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$work"' EXIT
cd "$work"

# Waits until the background job that was started last has written a line to the file, or has ended.
await_line() {
    until [ -s "$1" ]; do
        kill -0 $! 2>/dev/null || return 1
        sleep 0.05
    done
}

focus_window() {
    timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" windowfocus --sync
}

echo "open sesame" | "$server" set-password jo --database records.db --admin
"$server" serve --database records.db >server.out 2>server.err &
if ! await_line server.out; then
    cat server.err
    grep -q "already in use" server.err && exit 77 # Somebody else's server: leave it alone.
    exit 1
fi

# A number of its own, since displays of other networks share this one's socket folder.
display=$((1000 + $$ % 30000))
Xvfb ":$display" -displayfd 1 -screen 0 1366x768x24 >display.out 2>/dev/null &
await_line display.out
export DISPLAY=:$display

echo "leak:libdbus-1.so" >known-leaks # Qt asks the desktop about its theme, and that library keeps a buffer.
LSAN_OPTIONS=suppressions=$work/known-leaks QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work "$client" &
focus_window "Quorrel Login"
xdotool type $'jo\topen sesame'
xdotool key Return
focus_window Vestrum
xdotool key ctrl+q
wait $!

grep '"LastUser": "jo"' Config.json
/usr/bin/python3 -c 'import sqlite3; assert sqlite3.connect("records.db").execute("SELECT LoginCount FROM Users").fetchall() == [(1,)]'
