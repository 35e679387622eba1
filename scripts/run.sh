#!/usr/bin/env bash
# Starts the program from the build folder. Extra arguments go to the program
# (for example: make run RUN_ARGS="--data-dir /tmp/velmora-demo").
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: no display found (DISPLAY is not set); start Velmora from a desktop session," >&2
    echo "     or under a virtual one: xvfb-run -a make run" >&2
    exit 1
fi
exec build/velmora "$@"
