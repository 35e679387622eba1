#!/usr/bin/env bash
# Loader benchmark: our M3U and Xtream loaders beside the JavaScript M3U parsers and a bare
# simdjson parse, each in a fresh process, on generated corpora. Prints a table.
#   bench/run-content-bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
corpus="$build/bench-corpus"
bench="$build/bench/velmora-bench"
[ -x "$bench" ] || { echo "build first: $bench is missing" >&2; exit 1; }
if [ ! -f "$corpus/m3u_500k.m3u" ] || [ ! -f "$corpus/xtream_series.json" ]; then
    python3 bench/corpus/generate.py "$corpus"
fi
bash bench/peers/install.sh

value() { grep "^$1: " | head -n 1 | cut -d' ' -f2; }

# Today's public lists (tvg-id and the title after the comma only), joined into one file, when
# the shared corpus sits beside the repository (or beside the folder of its worktrees).
playlists=(m3u_100k m3u_500k)
for today in ../shared/corpus/m3u-2026/iptv-org-streams ../../shared/corpus/m3u-2026/iptv-org-streams; do
    if compgen -G "$today/*.m3u" >/dev/null; then
        cat "$today"/*.m3u >"$corpus/m3u_2026.m3u"
        playlists+=(m3u_2026)
        break
    fi
done

printf '%-10s %12s %12s %12s %10s %14s %9s\n' playlist ours_ms peer_fastest ratio entries \
    peak_mem/file untitled
for name in "${playlists[@]}"; do
    file="$corpus/$name.m3u"
    ours=$("$bench" m3u "$file")
    peers=$(node bench/peers/run.mjs "$file")
    ms=$(echo "$ours" | value ms)
    fastest=$(echo "$peers" | value peer_fastest_ms)
    entries=$(( $(echo "$ours" | value channels) + $(echo "$ours" | value movies) + $(echo "$ours" | value episodes) ))
    mem=$(echo "$ours" | value records_peak_kib)
    bytes=$(echo "$ours" | value file_bytes)
    printf '%-10s %12s %12s %12s %10s %14s %9s\n' "$name" "$ms" "$fastest" \
        "$(awk -v a="$ms" -v b="$fastest" 'BEGIN{printf "%.3f", a/b}')" "$entries" \
        "$(awk -v m="$mem" -v b="$bytes" 'BEGIN{printf "%.2f", m*1024/b}')" \
        "$(echo "$ours" | value untitled)"
    echo "$peers" | grep -E '^peer_.*_ms:' | sed 's/^/    /'
done

files=("$corpus/xtream_live.json" "$corpus/xtream_vod.json" "$corpus/xtream_series.json")
ours=$("$bench" xtream "${files[@]}")
ms=$(echo "$ours" | value ms)
warm=$(echo "$ours" | value simdjson_dom_ms)
# The reference in a fresh process of its own, as cold as our loader's run.
ref=$("$bench" simdjson "${files[@]}" | value simdjson_dom_ms)
printf '%-10s %12s %12s %12s %10s\n' xtream "$ms" "$ref" \
    "$(awk -v a="$ms" -v b="$ref" 'BEGIN{printf "%.2f", a/b}')" \
    "$(( $(echo "$ours" | value channels) + $(echo "$ours" | value movies) + $(echo "$ours" | value series) ))"
echo "    (xtream row: ours beside a bare simdjson DOM parse of the same three answers, each in"
echo "     a fresh process; the same parse right after ours, in our process: $warm ms)"
