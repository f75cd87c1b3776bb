#!/usr/bin/env bash
# The Debian package, made by CPack from the build, unpacked into a scratch
# root (dpkg -x) and played from there: the installed program reads the
# content under the root's usr/share/triword (a term changed there shows on
# the main page, so the source tree's content is not what it found), reaches
# the home scene, and starts level 1-1 with its cards. The package holds the
# sounds, the desktop entry, the metainfo, the icons in every size, the
# manual page and the copyright file, and depends on the libraries' packages
# and a Chinese font.
#   install_and_play.sh CPACK CPACK_CONFIG WORK_DIR
set -euo pipefail
cpack=$1 config=$2 work=$3 here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"

fail() { echo "$1"; printf '%s\n' "$2"; exit 1; }

# Compressed with gzip rather than the package's xz: the same files, and a
# sanitizer build's large program takes a quarter of the time.
"$cpack" --config "$config" -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" 2>&1 ||
    fail "cpack failed:" "$(tail -n 20 "$work/cpack.log")"
debs=("$work"/out/triword_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in $work/out:" "$(ls "$work/out")"
deb=${debs[0]}
root=$work/root
dpkg -x "$deb" "$root"

for file in usr/games/triword usr/share/triword/content/Localization/Home.tsv \
    usr/share/triword/sounds/Audio/Game.ogg usr/share/triword/screenshots/main-page.png \
    usr/share/man/man6/triword.6.gz usr/share/doc/triword/copyright usr/share/doc/triword/changelog.gz; do
    [ -f "$root/$file" ] || fail "the package lacks $file:" "$(dpkg-deb -c "$deb")"
done
# The width and height of a PNG, from its header.
png_size() { od -An -tu4 --endian=big -j16 -N8 "$1" | awk '{print $1 "x" $2}'; }
for size in 16 22 24 32 48 64 128 256 512; do
    icons=("$root/usr/share/icons/hicolor/${size}x$size/apps/"*.png)
    [ -f "${icons[0]}" ] || fail "the package has no ${size}x$size icon:" "$(dpkg-deb -c "$deb" | grep icons)"
    [ "$(png_size "${icons[0]}")" = "${size}x$size" ] || fail "${icons[0]} is $(png_size "${icons[0]}")" ""
done
desktop=("$root"/usr/share/applications/*.desktop)
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "${desktop[0]}" ] && [ -f "${metainfo[0]}" ] || fail "no desktop entry or metainfo:" "$(dpkg-deb -c "$deb")"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "${desktop[0]}" || fail "the desktop entry is not valid" ""
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "${metainfo[0]}" >"$work/appstream.log" 2>&1 ||
        fail "the metainfo is not valid:" "$(cat "$work/appstream.log")"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 \
    libfontconfig1 libssl3 "fonts-noto-cjk | fonts-wqy-microhei"; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "the package does not depend on $package:" "$depends"
done

# The installed content, told apart from the source tree's.
sed -i 's/^Home_Play\tPlay\t/Home_Play\tPlay (installed)\t/' "$root/usr/share/triword/content/Localization/Home.tsv"
program=$root/usr/games/triword
home=$(cd / && "$program" --headless --data "$work/data" --script "$here/home.txt" 2>"$work/home.err") ||
    fail "the installed game did not reach home:" "$(grep -v '^\[info\]' "$work/home.err")"
[ "$home" = $'HomeScene\nPlay (installed)' ] || fail "the installed game went otherwise at home:" "$home"

level=$(cd / && "$program" --headless --data "$work/data" --level 1-1 --script "$here/level.txt" 2>"$work/level.err") ||
    fail "the installed game did not start level 1-1:" "$(grep -v '^\[info\]' "$work/level.err")"
[ "$(head -n 1 <<<"$level")" = GameScene ] && grep -qx Bed <<<"$level" ||
    fail "level 1-1 of the installed game went otherwise:" "$level"
echo "$(basename "$deb"): unpacked, home and level 1-1 played from $root"
