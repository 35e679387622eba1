#!/usr/bin/env bash
# Starts the local development services (device service, demo panel, playlists, media, TMDB
# stand-in) and the program configured to use them. Extra arguments go to the program
# (for example: make run RUN_ARGS="--data-dir /tmp/velmora-demo").
# VELMORA_CONFIG=FILE skips the local services and starts the program with that
# configuration instead (a real device service: API_URL=https://.../api/).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: no display found (DISPLAY is not set); start Velmora from a desktop session," >&2
    echo "     or under a virtual one: xvfb-run -a make run" >&2
    exit 1
fi
if [ -n "${VELMORA_CONFIG:-}" ]; then
    exec build/velmora --config "$VELMORA_CONFIG" "$@"
fi

state="${XDG_DATA_HOME:-$HOME/.local/share}/Velmora/dev-services"
mkdir -p "$state"
config="$state/velmora.env"
addresses="$state/addresses.txt"
rm -f "$addresses"
build/tools/dev-services/velmora-dev-services --port 0 --data-dir "$state" \
    --write-config "$config" >"$addresses" &
services=$!
trap 'kill "$services" 2>/dev/null; wait "$services" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
    grep -q '^web:' "$addresses" 2>/dev/null && break
    kill -0 "$services" 2>/dev/null || { echo "run: the local services did not start" >&2; exit 1; }
    sleep 0.1
done
echo "run: local services:"
sed 's/^/  /' "$addresses"
build/velmora --config "$config" "$@"
