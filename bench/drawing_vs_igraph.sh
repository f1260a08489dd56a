#!/bin/bash
# Draw Network's speed next to python3-igraph in the same run: the layout of
# a network of 10^4 vertices and about 10^5 edges (a random graph and a
# scale-free network, as nexorin-cli generates them), as whole processes
# (CPU, wall, peak memory from /usr/bin/time -v) and the layout call alone;
# nexorin-cli draw into PNG and SVG; and the drawing widget's frames (pan,
# zoom, a highlighted hub, a 3D network turned), offscreen.
#
#   bench/drawing_vs_igraph.sh [BUILD_DIR]
#
# Both lay out with igraph's Fruchterman-Reingold (500 rounds, the grid
# variant above 1000 vertices): Nexorin through the C library, each connected
# part on its own and merged; python3-igraph through its own copy of the
# library, the whole network at once. The machine's load is printed before
# and after.
set -u
build=${1:-build/release}
cli="$build/cli/nexorin-cli"
bench="$build/bench/bench_drawing"
for program in "$cli" "$bench"; do
    [ -x "$program" ] || { echo "no $program; build the release preset first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/measure.sh"

run() {
    local label=$1
    shift
    measure "$@"
    printf '%-52s %7.2f s wall %7.2f s CPU %6s MB  exit %s\n' "$label" "$wall" "$cpu" "$rss" "$status"
    grep -h -E '^(layout|igraph)' "$work/stdout" | sed 's/^/    /'
}

echo "== load: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors"
"$cli" generate random --vertices 10000 --avg-edges 10 -o "$work/random.net" 2> /dev/null
"$cli" generate scale-free --vertices 10000 --avg-edges 10 -o "$work/scale-free.net" 2> /dev/null

igraph_layout='
import igraph, sys, time, resource
g = igraph.Graph.Read_Pajek(sys.argv[1]).simplify()
cpu, wall = time.process_time(), time.time()
g.layout_fruchterman_reingold(niter=500, grid="auto")
print("igraph layout\t%d vertices\t%d edges\t%.3f s CPU\t%.3f s wall" % (g.vcount(), g.ecount(),
      time.process_time() - cpu, time.time() - wall))
'
for network in random scale-free; do
    echo "== $network, 10^4 vertices, about 10^5 edges (target: the layout in 5 s)"
    run "nexorin read + layout" "$bench" --layout "$work/$network.net"
    run "python3-igraph Read_Pajek + simplify + layout" /usr/bin/python3 -c "$igraph_layout" "$work/$network.net"
    run "nexorin-cli draw -o PNG (2000 x 1600 pixels)" "$cli" draw "$work/$network.net" -o "$work/drawing.png"
    run "nexorin-cli draw -o SVG" "$cli" draw "$work/$network.net" -o "$work/drawing.svg"
done

echo "== frames of the drawing widget, 1000 x 800, offscreen (target: 30 frames a second)"
QT_QPA_PLATFORM=offscreen "$bench" --frames "$work/random.net" 2> /dev/null
QT_QPA_PLATFORM=offscreen "$bench" --turn 10000 2> /dev/null
QT_QPA_PLATFORM=offscreen "$bench" --turn 100000 2> /dev/null
echo "== load: $(cut -d' ' -f1-3 /proc/loadavg)"
