#!/usr/bin/env bash
# Runs a command against a private Xvfb display. -displayfd lets the server pick a free
# display itself, so tests running in parallel never race for one.
set -u
# Xvfb and the test end with this script even when it is killed (a CTest time-out).
pdeath=()
command -v setpriv >/dev/null && pdeath=(setpriv --pdeathsig TERM)
fdfile=$(mktemp)
"${pdeath[@]}" Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fdfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 1 200); do
    [ -s "$fdfile" ] && break
    sleep 0.05
done
if [ ! -s "$fdfile" ]; then
    echo "with-xvfb: Xvfb did not start" >&2
    kill "$xvfb" 2>/dev/null
    exit 1
fi
export DISPLAY=":$(head -n 1 "$fdfile")"
rm -f "$fdfile"
export QT_QPA_PLATFORM=xcb
"${pdeath[@]}" "$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $status
