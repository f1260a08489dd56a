#!/usr/bin/env bash
# Checks a built nexorin .deb: its files, its control data, its desktop entry,
# AppStream metadata and manual pages, and lintian's verdict.
set -euo pipefail
deb=$1
fail() { echo "package check: $*" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for path in ./usr/bin/nexorin ./usr/bin/nexorin-cli "./usr/lib/$multiarch/nexorin/nexorin-cli-charts.so" \
            ./usr/share/applications/nexorin.desktop \
            ./usr/share/icons/hicolor/scalable/apps/nexorin.svg \
            ./usr/share/icons/hicolor/48x48/apps/nexorin.png \
            ./usr/share/icons/hicolor/128x128/apps/nexorin.png \
            ./usr/share/icons/hicolor/256x256/apps/nexorin.png \
            ./usr/share/metainfo/io.github.nexorin.Nexorin.metainfo.xml \
            ./usr/share/man/man1/nexorin-cli.1.gz ./usr/share/man/man1/nexorin.1.gz \
            ./usr/share/doc/nexorin/copyright ./usr/share/doc/nexorin/changelog.gz; do
  grep -qxF "$path" <<< "$contents" || fail "missing $path"
done

[ "$(dpkg-deb -f "$deb" Package)" = nexorin ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "wrong architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6charts6 libc6 libstdc++6 fonts-liberation2 libarchive13 libexpat1 libigraph3; do
  grep -q "$lib" <<< "$depends" || fail "Depends lacks $lib: $depends"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
desktop-file-validate "$tmp/usr/share/applications/nexorin.desktop"
appstreamcli validate --no-net "$tmp/usr/share/metainfo/io.github.nexorin.Nexorin.metainfo.xml" > /dev/null
zcat "$tmp/usr/share/man/man1/nexorin-cli.1.gz" | grep -q 'generate' || fail "man page lacks the commands"
"$tmp/usr/bin/nexorin-cli" --version | grep -qF "$(dpkg-deb -f "$deb" Version)" || fail "--version differs from the package"
# The installed command line finds its chart module where the package puts it.
"$tmp/usr/bin/nexorin-cli" generate random --vertices 50 -o "$tmp/net.net" --degree-chart-image "$tmp/degree.png" 2> /dev/null
file "$tmp/degree.png" | grep -q 'PNG image' || fail "the installed nexorin-cli drew no chart image"
# ... and its drawing, laid out by the packaged igraph.
"$tmp/usr/bin/nexorin-cli" draw "$tmp/net.net" -o "$tmp/drawing.png" 2> /dev/null
file "$tmp/drawing.png" | grep -q 'PNG image' || fail "the installed nexorin-cli drew no drawing"

# lintian's errors fail the check; warnings are shown.
lintian --tag-display-limit 0 "$deb" | tee "$tmp/lintian.txt" || true
if grep -q '^E:' "$tmp/lintian.txt"; then fail "lintian reports errors"; fi
echo "Package check: $(basename "$deb") passed."
