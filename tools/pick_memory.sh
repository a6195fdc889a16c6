#!/usr/bin/env bash
# Peak memory of one camera-roll pick in the app, headless: the photo tool is opened and one
# crafted file is picked, under /usr/bin/time. The same run with the pick cancelled gives the
# app's own peak; the difference is what the pick cost.
#   a 16384 x 16384 PNG (about 1 MB of zeros)
#   a 34 KB JPEG whose header claims 65000 x 65000 and whose data ends long before
#   a 3 GB sparse file named .png
# BUILD_DIR selects the build (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[[ "$build" = /* ]] || build="$(pwd)/$build"
bin="$build/vesk"
[ -x "$bin" ] || { echo "no $bin: build first (bash tools/build.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import struct, sys, zlib
work = sys.argv[1]

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

side = 16384
z = zlib.compressobj(9)
row = b"\0" * (1 + side * 4)
idat = b"".join(z.compress(row) for _ in range(side)) + z.flush()
with open(work + "/big.png", "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", idat) + chunk(b"IEND", b""))

# One grey component, every block a zero DC and an end of block: two bits a block.
def seg(marker, data):
    return b"\xff" + bytes([marker]) + struct.pack(">H", len(data) + 2) + data
w = h = 65000
jpeg = b"\xff\xd8" + seg(0xDB, b"\0" + b"\1" * 64) + seg(0xC0, struct.pack(">BHHB", 8, h, w, 1) + b"\x01\x11\x00")
jpeg += seg(0xC4, b"\x00" + b"\x01" + b"\0" * 15 + b"\x00") + seg(0xC4, b"\x10" + b"\x01" + b"\0" * 15 + b"\x00")
jpeg += seg(0xDA, b"\x01\x01\x00\x00\x3f\x00") + b"\0" * 34000 + b"\xff\xd9"
with open(work + "/huge.jpg", "wb") as f:
    f.write(jpeg)
with open(work + "/long.png", "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n")
    f.truncate(3 * 1024 ** 3)
PY

storage="$work/storage/application_storage"
mkdir -p "$storage"
for swipe in glasses_tutorial sunglasses_tutorial; do echo '{"visited":true}' > "$storage/$swipe"; done
for key in title part part2 menu_type custom_photo custom_zoom; do echo '{"completed":true}' > "$storage/tutorial_$key"; done

run() {  # name, pick line
  printf '%s\n' "wait 150" "tap 270 880" "wait 90" "tap 270 250" "wait 210" "tap 270 200" "wait 300" \
    "tap 270 550" "wait 60" "tap 135 550" "wait 200" "tap 270 610" "wait 200" \
    "$2" "tap 270 890" "wait 30" > "$work/$1.txt"
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f "%M" -o "$work/$1.rss" "$bin" --script "$work/$1.txt" --storage "$work/storage" \
    --out "$work/frames-$1" --size 540x960 > "$work/$1.log" 2>&1 || true
  end=$(date +%s.%N)
  local kb alerts
  kb=$(tail -1 "$work/$1.rss")
  alerts=$(grep -c -e "io error" -e "too many pixels" -e "too large" "$work/$1.log" || true)
  printf '%-28s peak RSS %7.1f MB   run %5.1f s   refusal lines %s\n' "$1" "$(echo "$kb / 1024" | bc -l)" \
    "$(echo "$end - $start" | bc -l)" "$alerts"
  echo "$kb" > "$work/$1.kb"
}

run "cancelled pick" "pick cancel"
run "16384x16384 PNG" "pick big.png"
run "65000x65000 JPEG header" "pick huge.jpg"
run "3 GB file named .png" "pick long.png"
base=$(cat "$work/cancelled pick.kb")
for name in "16384x16384 PNG" "65000x65000 JPEG header" "3 GB file named .png"; do
  printf '%-28s above the app: %7.1f MB\n' "$name" "$(echo "($(cat "$work/$name.kb") - $base) / 1024" | bc -l)"
done
