#!/usr/bin/env bash
# Checks the built Debian packages:
#   check-package.sh NEXORIN_DEB [PYTHON_DEB]
# nexorin's files, control data, desktop entry, AppStream metadata and manual
# pages; python3-nexorin's files, control data and its module imported by
# Debian's Python 3 from the unpacked package, making the network the unpacked
# nexorin-cli makes; and lintian's verdict on each.
set -euo pipefail
deb=$(realpath "$1")
python_deb=${2:+$(realpath "$2")}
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
lintian_clean() {
  lintian --tag-display-limit 0 "$1" | tee "$tmp/lintian.txt" || true
  if grep -q '^E:' "$tmp/lintian.txt"; then fail "lintian reports errors for $(basename "$1")"; fi
}
lintian_clean "$deb"
echo "Package check: $(basename "$deb") passed."

[ -n "$python_deb" ] || exit 0
python_contents=$(dpkg-deb -c "$python_deb" | awk '{print $6}')
module_dir=./usr/lib/python3/dist-packages/nexorin
for path in "$module_dir/__init__.py" "$module_dir/__init__.pyi" "$module_dir/py.typed" "$module_dir/_ensemble.py" \
            "$module_dir/_convert.py" ./usr/share/doc/python3-nexorin/copyright \
            ./usr/share/doc/python3-nexorin/changelog.gz; do
  grep -qxF "$path" <<< "$python_contents" || fail "python3-nexorin lacks $path"
done
grep -qE "^$module_dir/_nexorin\.cpython-[0-9]+-$multiarch\.so\$" <<< "$python_contents" ||
  fail "python3-nexorin lacks the extension _nexorin for $multiarch"
[ "$(dpkg-deb -f "$python_deb" Package)" = python3-nexorin ] || fail "wrong name of the Python package"
[ "$(dpkg-deb -f "$python_deb" Version)" = "$(dpkg-deb -f "$deb" Version)" ] || fail "the two packages' versions differ"
python_depends=$(dpkg-deb -f "$python_deb" Depends)
for dependency in python3 python3-numpy libc6 libstdc++6 libgsl27; do
  grep -q "$dependency" <<< "$python_depends" || fail "python3-nexorin's Depends lack $dependency: $python_depends"
done
dpkg-deb -x "$python_deb" "$tmp"
# Debian's own Python 3, with nothing but the unpacked package on its path.
(cd "$tmp" && PYTHONPATH="$tmp/usr/lib/python3/dist-packages" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -c '
import sys, nexorin
assert nexorin.__file__.startswith(sys.argv[1]), nexorin.__file__
assert nexorin.__version__ == sys.argv[2], nexorin.__version__
nexorin.scale_free(300, 3, 7).write("py.net")
' "$tmp/usr/lib/python3/dist-packages" "$(dpkg-deb -f "$deb" Version)") || fail "the unpacked module does not import or run"
"$tmp/usr/bin/nexorin-cli" generate scale-free --vertices 300 --avg-edges 3 --seed 7 -o "$tmp/cli.net" 2> /dev/null
cmp -s "$tmp/py.net" "$tmp/cli.net" || fail "the unpacked module and nexorin-cli make different networks"
lintian_clean "$python_deb"
echo "Package check: $(basename "$python_deb") passed."
