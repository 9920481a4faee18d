#!/usr/bin/env bash
# Draws the placeholder sprites of data/sprites with ImageMagick (Debian package imagemagick) until the real
# art arrives: the crops, a coin per currency and the field. Every sprite has its pivot at its centre; the game
# reads crops at 128 pixels per world unit and the rest at 32 (data/sprites/README.md). Running it again
# writes the same files, byte for byte.
#
#   tools/make-sprites.sh [OUTPUT_FOLDER]    (default: data/sprites next to this script)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/data/sprites}

if ! command -v convert >/dev/null; then
    echo "make-sprites: ImageMagick's convert is missing (apt-get install imagemagick)" >&2
    exit 1
fi
mkdir -p "$out"

outline='#00000099'
leaf='#3c9a34'
leaf_dark='#2a6e24'
rainbow=('#e53935' '#fb8c00' '#fdd835' '#43a047' '#1e88e5' '#8e24aa')

declare -A colour=(
    [Red]='#d8322c' [Green]='#5cc25a' [Yellow]='#f2c81e' [Purple]='#8e44ad' [White]='#f4f2ea'
    [Rainbow]=rainbow [Black]='#2b2b2b' [Sun]='#ffb300' [Earth]='#2f7fc1' [Diamond]='#7fdcf5'
)
crop_currencies=(Red Green Yellow Purple White Rainbow Black)
coin_currencies=(Red Green Yellow Purple White Rainbow Black Sun Earth Diamond)

# The arguments that make a W x H layer of one colour, or of the rainbow's bands from top to bottom.
fill_layer() {
    local fill=$1 size=$2
    if [[ $fill != rainbow ]]; then
        printf '%s\n' -size "$size" "xc:$fill"
        return
    fi
    printf '%s\n' '(' -size 1x1
    printf 'xc:%s\n' "${rainbow[@]}"
    printf '%s\n' -append -filter point -resize "$size!" ')'
}

# paint FILE SIZE FILL SHAPE [EXTRA CONVERT ARGUMENTS...]
# The shape (an ImageMagick -draw primitive) filled with FILL on a transparent canvas, outlined, then the
# extra drawing on top (leaves, highlights). The layer needs its alpha channel switched on before the cut:
# without it, the later drawing turns the cut-away background opaque black again.
paint() {
    local file=$1 size=$2 fill=$3 shape=$4
    shift 4
    local layer
    mapfile -t layer < <(fill_layer "$fill" "$size")
    convert "${layer[@]}" -alpha set \
        '(' -size "$size" xc:none -fill white -draw "$shape" ')' -compose DstIn -composite -compose Over \
        -fill none -stroke "$outline" -strokewidth 1.5 -draw "$shape" -stroke none \
        "$@" \
        -strip -define png:exclude-chunks=date,time "PNG32:$out/$file"
}

leaves() {  # three leaves fanning up from x,y
    local x=$1 y=$2
    printf '%s\n' -fill "$leaf" \
        -draw "polygon $x,$y $((x - 9)),$((y - 16)) $((x - 4)),$((y - 17))" \
        -draw "polygon $x,$y $((x + 9)),$((y - 16)) $((x + 4)),$((y - 17))" \
        -fill "$leaf_dark" -draw "polygon $x,$y $((x - 2)),$((y - 19)) $((x + 2)),$((y - 19))"
}

highlight() {  # a soft shine at x,y
    printf '%s\n' -fill '#ffffff80' -draw "ellipse $1,$2 $3,$4 0,360"
}

mapfile -t carrot_leaves < <(leaves 16 20)
paint Carrot.png 32x64 '#f07f1a' 'polygon 5,20 27,20 17,62 15,62' \
    "${carrot_leaves[@]}" -stroke '#b4530c' -strokewidth 1 \
    -draw 'line 9,30 14,30' -draw 'line 18,38 23,38' -draw 'line 11,46 15,46'

mapfile -t shine < <(highlight 12 30 2 7)
paint WhiteRadish.png 32x64 "${colour[White]}" 'polygon 8,20 24,20 23,40 17,62 15,62 9,40' \
    "${carrot_leaves[@]}" "${shine[@]}"

# The third crop of Green, Yellow and Purple.
paint Cabbage.png 48x48 '#7fbf4d' 'circle 24,26 24,4' \
    -fill '#5e9a35' -draw 'ellipse 24,26 12,20 0,360' -fill '#a8dc7a' -draw 'ellipse 24,26 5,14 0,360'
mapfile -t corn_leaves < <(leaves 16 22)
paint Corn.png 32x64 '#f2d035' 'ellipse 16,40 9,22 0,360' \
    "${corn_leaves[@]}" -stroke '#c9a51d' -strokewidth 1 -draw 'line 16,20 16,60' -draw 'line 11,26 11,56'
mapfile -t shine < <(highlight 12 36 3 8)
paint Eggplant.png 32x64 '#6a2d8f' 'ellipse 16,40 12,21 0,360' \
    -fill "$leaf_dark" -draw 'polygon 10,22 22,22 16,12' "${shine[@]}"

mapfile -t turnip_leaves < <(leaves 24 25)
for name in "${crop_currencies[@]}"; do
    mapfile -t shine < <(highlight 11 14 4 3)
    paint "${name}Berry.png" 32x32 "${colour[$name]}" 'circle 16,18 16,5' \
        "${shine[@]}" -fill "$leaf_dark" -draw 'polygon 16,6 11,1 19,2'
    mapfile -t shine < <(highlight 16 34 6 4)
    paint "${name}Turnip.png" 48x64 "${colour[$name]}" 'path "M 24,24 C 44,24 46,52 24,58 C 2,52 4,24 24,24 Z"' \
        "${turnip_leaves[@]}" "${shine[@]}" -fill "$outline" -draw 'polygon 22,57 26,57 24,63'
done

for name in "${coin_currencies[@]}"; do
    mapfile -t shine < <(highlight 12 11 5 3)
    paint "coin_${name}.png" 32x32 "${colour[$name]}" 'circle 16,16 16,2' \
        -fill none -stroke "$outline" -strokewidth 1 -draw 'circle 16,16 16,6' -stroke none "${shine[@]}"
done

# The field: tilled soil with furrows, in the proportions of a portrait screen; it is stretched to the view.
convert -size 360x640 'xc:#8a5a35' -fill '#74492a' \
    -draw "$(for y in $(seq 20 40 620); do printf 'rectangle 0,%d 359,%d ' "$y" $((y + 9)); done)" \
    -fill '#5e8f35' -draw 'rectangle 0,0 359,11' \
    -strip -define png:exclude-chunks=date,time "PNG32:$out/field.png"

echo "make-sprites: wrote $(find "$out" -name '*.png' | wc -l) sprites to $out" >&2
