#!/usr/bin/env bash
# Renders the plug-in's pictures from their SVG sources in resources/images/src/ to the PNG files
# in resources/images/ that the module ships with. The PNG files are committed: run this after
# changing a source, look at the result, and commit both.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v rsvg-convert >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends librsvg2-bin
fi

# source, output, width, height. A tool's icon comes in the toolbox's size (28 pixels) and twice
# that for high-density screens, from one drawing for the light and one for the dark interface.
images=(
  "logo-bg.svg        logo-bg.png            300 104"
  "orthavel.svg       orthavel.png           28  28"
  "orthavel.svg       orthavel@2x.png        56  56"
  "orthavel-dark.svg  orthavel-dark.png      28  28"
  "orthavel-dark.svg  orthavel-dark@2x.png   56  56"
  "dunmaro.svg        dunmaro.png            28  28"
  "dunmaro.svg        dunmaro@2x.png         56  56"
  "dunmaro-dark.svg   dunmaro-dark.png       28  28"
  "dunmaro-dark.svg   dunmaro-dark@2x.png    56  56"
)

for image in "${images[@]}"; do
  read -r source output width height <<<"$image"
  rsvg-convert --format=png --width="$width" --height="$height" \
    --output="resources/images/$output" "resources/images/src/$source"
  echo "resources/images/$output ($width x $height)"
done
