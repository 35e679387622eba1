#!/usr/bin/env bash
# Renders the PNG artwork in assets/images from the SVG originals in assets/images/source,
# copies automatic.svg (used by the app as SVG), builds the loading.gif spinner and renders the
# desktop icon sizes in assets/linux/icons.
# Needs ffmpeg built with librsvg (Debian's ffmpeg is). Usage: scripts/render-artwork.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
images="$root/assets/images"
source_dir="$images/source"

command -v ffmpeg >/dev/null || { echo "render-artwork: ffmpeg not found" >&2; exit 1; }
command -v ffprobe >/dev/null || { echo "render-artwork: ffprobe not found" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name, PNG width, PNG height (twice the display size)
artwork=(
  "logo 128 128"
  "background 2560 1440"
  "no_signal 1280 720"
  "image_connection 320 320"
  "device 48 48"
  "key 48 48"
  "menu_home 64 64"
  "menu_live 64 64"
  "menu_catchup 64 64"
  "menu_guide 64 64"
  "menu_movie 64 64"
  "menu_series 64 64"
  "menu_setting 64 64"
  "reload 64 64"
  "playlist 80 80"
  "parent 80 80"
  "change_language 80 80"
  "hiding 80 80"
  "clear 80 80"
  "sort 80 80"
  "timmer 80 80"
  "subtitle 80 80"
  "update 80 80"
  "subtitle_size 80 80"
  "subtitle_color 80 80"
  "subtitle_background 80 80"
  "default_image 400 600"
  "default_channel 320 240"
  "err_image 400 600"
  "default_user 400 600"
  "back 48 48"
  "copy 48 48"
  "heart 48 48"
  "heart_filled 48 48"
  "search 48 48"
  "close 48 48"
  "plus 48 48"
  "list 48 48"
  "clock 48 48"
  "epg 48 48"
  "archive 48 48"
  "star 48 48"
  "check 48 48"
  "play 48 48"
  "pause 48 48"
  "forward_10 48 48"
  "rewind_10 48 48"
  "next 48 48"
  "previous 48 48"
  "audio_track 48 48"
  "subtitle_track 48 48"
  "settings 48 48"
  "pip 48 48"
  "fullscreen 48 48"
  "fullscreen_exit 48 48"
  "aspect 48 48"
  "volume 48 48"
  "volume_mute 48 48"
  "speed 48 48"
  "lock 48 48"
  "unlock 48 48"
)

png_size() {
  ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0:s=x "$1"
}

pixels_md5() {
  ffmpeg -loglevel error -i "$1" -frames:v 1 -f rawvideo -pix_fmt rgba - | md5sum
}

# librsvg rasterises at the SVG's own width/height, and scaling afterwards blurs,
# so the root element is given the pixel size before rendering.
render() {
  local name="$1" width="$2" height="$3"
  local svg="$source_dir/$name.svg" sized="$work/$name.svg" png="$images/$name.png"
  [[ -f "$svg" ]] || { echo "render-artwork: missing $svg" >&2; exit 1; }
  head -n 1 "$svg" | grep -q '^<svg ' || { echo "render-artwork: $svg must start with its <svg> element" >&2; exit 1; }
  sed -E "1s/ width=\"[^\"]*\"/ width=\"$width\"/; 1s/ height=\"[^\"]*\"/ height=\"$height\"/" "$svg" >"$sized"
  ffmpeg -loglevel error -y -i "$sized" -frames:v 1 -pix_fmt rgba -pred mixed "$work/$name.png"
  local got
  got="$(png_size "$work/$name.png")"
  [[ "$got" == "${width}x${height}" ]] || { echo "render-artwork: $name.png is $got, expected ${width}x${height}" >&2; exit 1; }
  # leave an existing PNG alone when its pixels are already the same
  if [[ -f "$png" ]] && [[ "$(pixels_md5 "$png")" == "$(pixels_md5 "$work/$name.png")" ]]; then
    return
  fi
  mv "$work/$name.png" "$png"
}

for entry in "${artwork[@]}"; do
  read -r name width height <<<"$entry"
  render "$name" "$width" "$height"
done

cp "$source_dir/automatic.svg" "$images/automatic.svg"

# loading.gif: 12 dots on a ring, 24 frames at 20 fps (one turn per 1.2 s).
# The bright head moves clockwise; dots behind it shrink and fade to grey.
frames=24
dots=12
size=128
for ((f = 0; f < frames; f++)); do
  awk -v f="$f" -v frames="$frames" -v dots="$dots" -v size="$size" 'BEGIN {
    pi = atan2(0, -1)
    head = 360 * f / frames
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 64 64\">\n", size, size
    for (i = 0; i < dots; i++) {
      a = 360 * i / dots
      behind = head - a
      while (behind < 0) behind += 360
      while (behind >= 360) behind -= 360
      v = 1 - behind / 360
      grey = int(90 + (255 - 90) * v * v + 0.5)
      r = 1.9 + 3.0 * v
      x = 32 + 23 * sin(a * pi / 180)
      y = 32 - 23 * cos(a * pi / 180)
      printf "  <circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"#%02X%02X%02X\"/>\n", x, y, r, grey, grey, grey
    }
    print "</svg>"
  }' >"$work/frame.svg"
  ffmpeg -loglevel error -y -i "$work/frame.svg" -frames:v 1 -pix_fmt rgba "$(printf '%s/frame_%02d.png' "$work" "$f")"
done
ffmpeg -loglevel error -y -framerate 20 -i "$work/frame_%02d.png" \
  -filter_complex "[0:v]split[a][b];[a]palettegen=reserve_transparent=1:stats_mode=full[p];[b][p]paletteuse=dither=none:alpha_threshold=128" \
  -gifflags -offsetting-transdiff -loop 0 "$images/loading.gif"
[[ "$(png_size "$images/loading.gif")" == "${size}x${size}" ]] || { echo "render-artwork: loading.gif has the wrong size" >&2; exit 1; }

# The program's icon for desktops: the hicolor theme's sizes from assets/linux's SVG (which
# is installed as the scalable one).
linux="$root/assets/linux"
for size in 16 22 24 32 48 64 128 256 512; do
  sed -E "1s/ width=\"[^\"]*\"/ width=\"$size\"/; 1s/ height=\"[^\"]*\"/ height=\"$size\"/" \
    "$linux/app.velmora.Velmora.svg" >"$work/icon.svg"
  mkdir -p "$linux/icons/${size}x${size}"
  ffmpeg -loglevel error -y -i "$work/icon.svg" -frames:v 1 -pix_fmt rgba -pred mixed \
    "$linux/icons/${size}x${size}/app.velmora.Velmora.png"
done

echo "render-artwork: rendered ${#artwork[@]} PNGs, automatic.svg loading.gif into $images and the desktop icons"
