#!/bin/sh
# Installs the JavaScript M3U parsers the benchmark compares against (into bench/peers/node_modules).
set -eu
cd "$(dirname "$0")"

if ! command -v npm >/dev/null 2>&1; then
    echo "install.sh: npm not found; install Node.js 18+ (Debian: apt-get install nodejs npm)" >&2
    exit 1
fi

# Already installed from this lock file: nothing to do.
if [ -f node_modules/.package-lock.json ] && [ node_modules/.package-lock.json -nt package-lock.json ] \
    && [ node_modules/.package-lock.json -nt package.json ]; then
    exit 0
fi

if ! npm ci --no-audit --no-fund --loglevel=error >npm-install.log 2>&1; then
    cat npm-install.log >&2
    echo "install.sh: npm ci failed in $(pwd); is the npm registry reachable?" >&2
    exit 1
fi
rm -f npm-install.log
echo "bench peers installed in $(pwd)/node_modules"
