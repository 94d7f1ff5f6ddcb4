#!/usr/bin/env bash
# What a desktop installs: the program, its menu entry, its icons and its AppStream
# description, each valid; and the Debian package, whose dependencies name the Qt
# libraries and fonts the program needs, and whose program starts.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/usr" >/dev/null
id=example.brightmill.Brightmill
for file in bin/brightmill share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/{16x16,32x32,48x48,128x128,256x256}/apps/brightmill.png; do
    [ -f "$work/usr/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
desktop-file-validate "$work/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$work/usr/share/metainfo/$id.metainfo.xml"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation fonts-comic-neue; do
    grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed" >&2; exit 1; }
done
dpkg-deb -c "$deb" | grep "usr/share/applications/$id.desktop" >/dev/null

# The packaged program starts and keeps running until it is stopped.
dpkg-deb -x "$deb" "$work/root"
status=0
HOME="$work" QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/brightmill" || status=$?
[ "$status" -eq 124 ] || { echo "the packaged program exited with $status" >&2; exit 1; }
echo "package: $(basename "$deb")"
