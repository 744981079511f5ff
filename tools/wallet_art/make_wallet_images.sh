#!/usr/bin/env bash
# Draws the wallet's pictures (pay-type icons, store background, logo and the 沃豆 coin) with
# ImageMagick. Run it from anywhere; it writes into resources/images/. The results are committed,
# so the build never needs ImageMagick.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/resources/images"
font="$(fc-match -f '%{file}' 'Noto Sans CJK SC:style=Bold')"
mkdir -p "$out/login" "$out/app"

# Alipay: a blue rounded square with a white "支".
convert -size 96x96 xc:none -fill '#1677FF' -draw 'roundrectangle 4,4 91,91 20,20' \
    -font "$font" -pointsize 58 -fill white -gravity center -annotate +0+2 '支' \
    "$out/login/ailpay.png"

# Balance: an orange rounded square holding a gold coin marked "沃".
convert -size 96x96 xc:none -fill '#FF8A00' -draw 'roundrectangle 4,4 91,91 20,20' \
    -fill '#FFD54F' -stroke '#FFF3C4' -strokewidth 4 -draw 'circle 48,48 48,16' \
    -stroke none -font "$font" -pointsize 36 -fill '#C66A00' -gravity center -annotate +0+1 '沃' \
    "$out/login/balance.png"

# The 沃豆 coin of the balance block: a gold disc with a bean.
convert -size 112x112 xc:none \
    -fill '#F5A623' -draw 'circle 56,56 56,4' \
    -fill '#FFD36B' -draw 'circle 56,56 56,14' \
    -fill '#8D5A00' -draw 'ellipse 56,56 22,30 0,360' \
    -fill '#FFD36B' -draw 'ellipse 50,50 6,12 0,360' \
    "$out/app/store_m.png"

# The store logo: a bag mark and "欧沃商城", 56 high (shown at 28).
convert -size 300x56 xc:none \
    -fill '#7EC6FF' -draw 'roundrectangle 2,12 42,52 8,8' \
    -fill none -stroke '#7EC6FF' -strokewidth 5 -draw 'arc 10,0 34,26 180,360' \
    -stroke none -fill white -draw 'circle 15,26 15,22' -draw 'circle 29,26 29,22' \
    -font "$font" -pointsize 38 -fill white -gravity west -annotate +54+0 '欧沃商城' \
    -trim +repage "$out/app/store_logo.png"

# The store background: a deep blue to violet field with soft light spots.
convert -size 960x600 gradient:'#1B2B5E'-'#3A1E5C' -rotate 0 \
    \( -size 960x600 xc:none -fill '#4FA3FF' -draw 'circle 750,130 750,-50' \
       -fill '#B05CFF' -draw 'circle 160,490 160,310' \
       -fill '#2EE6C5' -draw 'circle 490,290 490,230' -blur 0x54 -channel A -evaluate multiply 0.55 +channel \) \
    -composite \
    -strip -colors 255 -dither FloydSteinberg "PNG8:$out/app/store_bg.png"
echo "wallet pictures written to $out"
