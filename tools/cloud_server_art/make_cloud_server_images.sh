#!/usr/bin/env bash
# Draws the pictures of the hosted-server home page (the empty panel's banner and feature
# pictures) with ImageMagick into resources/images/cloud_server/. The results are committed, so
# the build never needs ImageMagick. The card label (cloud_server_card.svg) is written by hand.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/resources/images/cloud_server"
mkdir -p "$out"

# The banner: a server rack under a cloud, light strokes on transparent, drawn on the right.
convert -size 520x280 xc:none \
    -fill '#FFFFFF40' -draw 'circle 330,110 330,40' -draw 'circle 420,100 420,20' -draw 'circle 480,130 480,80' \
    -draw 'roundrectangle 280,100 510,170 35,35' \
    -fill '#FFFFFFB0' -draw 'roundrectangle 330,150 450,190 8,8' -draw 'roundrectangle 330,198 450,238 8,8' \
    -fill '#2EE6C5' -draw 'circle 350,170 350,164' -draw 'circle 350,218 350,212' \
    -fill '#3A7BFF' -draw 'rectangle 370,166 430,174' -draw 'rectangle 370,214 430,222' \
    -strip "$out/no_server_1.png"

# 云服优势: a rocket over a speed gauge.
convert -size 300x300 xc:none \
    -fill none -stroke '#18FFFF' -strokewidth 14 -draw 'arc 40,60 260,280 180,360' \
    -stroke '#3A7BFF' -strokewidth 14 -draw 'arc 40,60 260,280 180,250' \
    -stroke none -fill '#FFFFFF' -draw 'polygon 150,60 185,140 185,200 115,200 115,140' \
    -fill '#18FFFF' -draw 'circle 150,140 150,125' \
    -fill '#FF9800' -draw 'polygon 125,200 150,250 175,200' \
    -fill '#3A7BFF' -draw 'polygon 115,160 90,210 115,200' -draw 'polygon 185,160 210,210 185,200' \
    -strip "$out/no_server_2.png"

# 云服数据: a shield over stacked disks.
convert -size 300x300 xc:none \
    -fill '#3A7BFF' -draw 'ellipse 150,220 90,28 0,360' -draw 'rectangle 60,160 240,220' \
    -fill '#5C95FF' -draw 'ellipse 150,160 90,28 0,360' -draw 'rectangle 60,100 240,160' \
    -fill '#8DB5FF' -draw 'ellipse 150,100 90,28 0,360' \
    -fill '#18FFFF' -draw 'path "M 200 120 L 260 140 L 260 190 Q 260 240 200 265 Q 140 240 140 190 L 140 140 Z"' \
    -fill none -stroke '#0B2A4A' -strokewidth 10 -draw 'polyline 172,190 195,212 232,168' \
    -strip "$out/no_server_3.png"

# 云服备份: a clock arrow turning back around a folder.
convert -size 300x300 xc:none \
    -fill '#FFB74D' -draw 'roundrectangle 80,110 220,210 12,12' \
    -fill '#FFCC80' -draw 'roundrectangle 80,95 140,125 8,8' \
    -fill none -stroke '#18FFFF' -strokewidth 14 -draw 'arc 40,40 260,260 200,500' \
    -stroke none -fill '#18FFFF' -draw 'polygon 20,120 75,125 40,165' \
    -strip "$out/no_server_4.png"
echo "hosted-server pictures written to $out"
