#!/usr/bin/env bash
# What a desktop installs: the program, its menu entry, its icons and its AppStream
# description, each valid and in every language the program speaks; and the Debian
# package, whose dependencies name the Qt libraries and fonts the program needs, which
# lintian finds no error in, and whose program starts.
set -euo pipefail
build=$1
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/usr" >/dev/null
id=example.brightmill.Brightmill
for file in bin/brightmill share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/brightmill.png \
            share/man/man1/brightmill.1.gz share/doc/brightmill/copyright share/doc/brightmill/changelog.gz; do
    [ -f "$work/usr/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
desktop-file-validate "$work/usr/share/applications/$id.desktop"
metainfo=$work/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo"

# The AppStream screenshots are the README's pictures, published under the makers' web
# address, each with a caption and the size the picture has.
shown=$(grep -o 'docs/screenshots/[^)]*\.png' "$source/README.md" | sed 's|.*/||' | sort)
listed=$(grep -o '<image [^>]*>https://www\.brightmill\.example/screenshots/[^<]*' "$metainfo" | sed 's|.*/||' | sort)
[ -n "$shown" ] && [ "$shown" = "$listed" ] || {
    echo "the AppStream screenshots ($(echo $listed)) are not the README's pictures ($(echo $shown))" >&2
    exit 1
}
[ "$(grep -c '<caption>[^<]' "$metainfo")" -eq "$(grep -c '<screenshot[ >]' "$metainfo")" ] ||
    { echo "a screenshot has no caption" >&2; exit 1; }
grep -o '<image [^>]*>[^<]*' "$metainfo" | while read -r line; do
    name=${line##*/}
    width=$(sed -n 's/.*width="\([0-9]*\)".*/\1/p' <<<"$line")
    height=$(sed -n 's/.*height="\([0-9]*\)".*/\1/p' <<<"$line")
    file "$source/docs/screenshots/$name" | grep ", $width x $height," >/dev/null ||
        { echo "$name is not $width x $height" >&2; exit 1; }
done

# Every language the program ships is offered where a software centre and a menu read it: in
# AppStream's languages (with English) and summary, and in the menu entry's comment.
desktop=$work/usr/share/applications/$id.desktop
languages=$( (echo en; ls "$source"/translations/brightmill_*.ts | sed 's|.*/brightmill_||; s|\.ts$||') | sort)
offered=$(grep -o '<lang[ >][^<]*' "$metainfo" | sed 's/.*>//' | sort)
[ "$languages" = "$offered" ] || {
    echo "AppStream offers the languages $(echo $offered), the program ships $(echo $languages)" >&2
    exit 1
}
for language in $languages; do
    [ "$language" = en ] && continue
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || { echo "no AppStream summary in $language" >&2; exit 1; }
    grep -q "^Comment\[$language\]=" "$desktop" || { echo "no menu entry comment in $language" >&2; exit 1; }
done

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation fonts-comic-neue; do
    grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed" >&2; exit 1; }
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for wanted in qt6-wayland xdg-utils; do
    grep -q "$wanted" <<<"$recommends" || { echo "the package does not recommend $wanted" >&2; exit 1; }
done
dpkg-deb -c "$deb" | grep "usr/share/applications/$id.desktop" >/dev/null

# Debian's own checks: an error fails, a warning is only shown.
status=0
lintian "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.txt" || true
if [ "$status" -ne 0 ] || grep -q '^E:' "$work/lintian.txt"; then
    echo "lintian found errors in the package (exit status $status)" >&2
    exit 1
fi

# The packaged program uses the system's Qt libraries, never one it finds beside itself.
dpkg-deb -x "$deb" "$work/root"
if readelf -d "$work/root/usr/bin/brightmill" | grep -E 'RPATH|RUNPATH'; then
    echo "the packaged program has a library search path of its own" >&2
    exit 1
fi

# The packaged program starts and keeps running until it is stopped.
status=0
HOME="$work" QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/brightmill" || status=$?
[ "$status" -eq 124 ] || { echo "the packaged program exited with $status" >&2; exit 1; }
echo "package: $(basename "$deb")"
