#!/bin/bash
# Runs the app headless through every screen a script reaches, at 540x960, 768x1024 and 480x1040,
# and writes one picture per screen and size: OUT/<screen path>/<size>.png, where a state of the
# screen (a sheet or chooser open on it) follows the path after a "+". For looking at, not a test:
# nothing is checked.
#
#   bash tools/screens.sh [OUT]        (default: screens/; needs a build in build/)
#
# The roads below are written in content units (1080 wide). A y of tN counts from the top of the
# screen, bN from its bottom, pN from the top of an open bottom sheet and mN down the side menu's
# entries (a column that shrinks on short screens); "tN,bM" is the higher of the two places. So one
# road serves every screen shape.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screens}")
app=${VESK:-build/vesk}
[ -x "$app" ] || { echo "screens.sh: no $app; build first (cmake --build build --target vesk)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Turns a road into a script for one size: taps and drags in device pixels, shots named by path.
script_for() {  # road-file width height
  awk -v W="$2" -v H="$3" '
    function px(v) { return int(v * W / 1080 + 0.5) }
    function min(a, b) { return a < b ? a : b }
    function py(v,   a, n, stage, k, i) {
      i = index(v, ",")
      if (i) return min(py(substr(v, 1, i - 1)), py(substr(v, i + 1)))
      a = substr(v, 1, 1); n = substr(v, 2) + 0; stage = H * 1080 / W
      k = (H / W) / (16 / 9)
      if (a == "b") n = stage - n
      else if (a == "p") n = stage - k * k * 750 + n
      else if (a == "m") n = n * (stage < 1800 ? stage / 1800 : 1)
      return int(n * W / 1080 + 0.5)
    }
    /^#/ || NF == 0 { next }
    $1 == "tap" { print "tap", px($2), py($3); next }
    $1 == "drag" { print "drag", px($2), py($3), px($4), py($5), $6; next }
    $1 == "shot" { name = $2; gsub("/", "__", name); gsub("[+]", "--", name); print "shot", name; next }
    { print }
  ' "$1"
}

# Flags of tutorials seen before, so that the taps reach the screens under them.
storage_for() {  # dir tutorial-keys...
  local dir=$1; shift
  mkdir -p "$dir/application_storage"
  for swipe in glasses_tutorial sunglasses_tutorial; do echo '{"visited":true}' > "$dir/application_storage/$swipe"; done
  for key in "$@"; do echo '{"completed":true}' > "$dir/application_storage/tutorial_$key"; done
}

cat > "$work/eyeglass.road" <<'EOF'
wait 2
shot splash
wait 148
shot terms
tap 540 b160
wait 90
shot mode
tap 540 t500
wait 210
shot title
tap 540 t400
wait 300
shot menu/part/index
tap 540 t1105
wait 60
shot menu/part/index+outer_chooser
tap 540 t1429
wait 60
shot menu/part/index+inner_chooser
tap 680 t1429
wait 200
shot menu/type
tap 540 t380
wait 200
shot custom/paint
tap 940 b75
wait 40
shot custom/paint+colour_sheet
tap 540 t600
wait 40
tap 140 b75
wait 40
shot custom/paint+pen_sheet
tap 540 t600
wait 40
tap 940 t84
wait 120
shot menu/filter
tap 940 t84
wait 200
drag 540 b200 540 b900 12
wait 60
tap 540 b164
wait 240
shot menu/part/preview
tap 832 b500
wait 140
shot menu/part/preview+share_panel
tap 540 b50
wait 120
tap 940 t56
wait 150
shot menu/part/preview+side_menu
EOF

cat > "$work/sunglass.road" <<'EOF'
wait 150
tap 540 b160
wait 90
tap 540 t1100
wait 170
shot sunglass_title
tap 540 t400
wait 400
shot sunglass_custom/index
tap 650 b75
wait 200
shot sunglass_custom/text
tap 870 b75
wait 100
tap 430 b75
wait 90
page {"data":{"psGroupId":"20000001"}}
wait 60
page {"data":{"psGroupId":"20000001"}}
wait 150
shot sunglass_custom/stamp
tap 210 b142
wait 90
shot sunglass_custom/stamp+stamp_sheet
tap 166 p265
wait 90
shot sunglass_custom/stamp+placed
EOF

cat > "$work/text.road" <<'EOF'
wait 150
tap 540 b160
wait 90
tap 540 t500
wait 210
tap 540 t400
wait 300
tap 540 t1105
wait 60
tap 270 t1105
wait 200
drag 540 b200 540 b900 12
wait 60
tap 540 t1600,b247
wait 200
shot custom/text
tap 940 b75
wait 60
shot custom/text+font_sheet
EOF

cat > "$work/menus.road" <<'EOF'
wait 150
tap 540 b160
wait 90
tap 980 t80
wait 150
shot mode+side_menu
tap 400 m657
wait 120
shot gallery/index
tap 540 t600
wait 240
shot gallery/preview
tap 100 t80
wait 120
tap 980 t80
wait 60
tap 400 m436
wait 120
shot mypage/index
EOF

cat > "$work/collaboration.road" <<'EOF'
wait 150
tap 540 b160
wait 90
tap 540 t500
wait 210
tap 540 t400
wait 300
tap 540 t1105
wait 60
tap 680 t1105
wait 200
tap 540 t800
wait 120
shot shopping/pattern_list
page {"data":{"type":"ready"}}
wait 60
page {"data":{"psGroupId":"10000001"}}
wait 120
shot shopping/pattern_detail
page {"data":{"type":"ready"}}
wait 60
page {"data":{"psGroupId":"10000001"}}
wait 240
shot custom/collaboration_pattern
tap 540 b140
wait 80
shot custom/collaboration_pattern+pattern_sheet
EOF

cat > "$work/texture.road" <<'EOF'
wait 150
tap 540 b160
wait 90
tap 540 t500
wait 210
tap 540 t400
wait 300
tap 540 t1105
wait 60
tap 940 t1105
wait 200
tap 540 t800
wait 120
page {"data":{"type":"ready"}}
wait 60
page {"data":{"psGroupId":"00000000"}}
wait 120
page {"data":{"type":"ready"}}
wait 60
page {"data":{"psGroupId":"00000000"}}
wait 240
shot custom/pattern
tap 410 b75
wait 60
shot custom/pattern+texture_sheet
tap 540 t500
wait 60
tap 670 b75
wait 60
shot custom/pattern+colour_set_sheet
EOF

status=0
for size in 540x960 768x1024 480x1040; do
  w=${size%x*} h=${size#*x}
  for road in eyeglass sunglass text menus collaboration texture; do
    script_for "$work/$road.road" "$w" "$h" > "$work/$road-$size.txt"
    storage="$work/storage-$road-$size"
    storage_for "$storage" title part part2 menu_type menu_filter custom_paint custom_zoom custom_text custom_photo \
      custom_effect custom_pattern custom_pattern_rotate custom_collaboration
    frames="$work/frames-$road-$size"
    if ! "$app" --script "$work/$road-$size.txt" --storage "$storage" --out "$frames" --size "$size" \
        > "$work/$road-$size.log" 2>&1; then
      echo "screens.sh: the $road road at $size failed; see its log:" >&2
      tail -5 "$work/$road-$size.log" >&2
      status=1
    fi
    for f in "$frames"/*.png; do
      [ -e "$f" ] || continue
      name=$(basename "$f" .png)
      case $name in frame-*) continue ;; esac
      name=${name//__//}
      dir="$out/${name//--/+}"
      mkdir -p "$dir"
      mv "$f" "$dir/$size.png"
    done
  done
done
echo "screens.sh: pictures in $out"
exit $status
