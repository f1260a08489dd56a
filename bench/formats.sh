#!/bin/bash
# Times nexorin-cli reading network files of each format at large sizes (wall
# time, CPU time and peak memory from /usr/bin/time -v), next to
# python3-igraph reading the same files in the same run, so a busy machine
# shows in both columns:
#   - an edge list of 10^6 vertices and 10^7 lines, plain and gzip-compressed
#     (target: 3 s and 1.5 GB; gzip adds at most its decompression);
#   - GraphML of 10^6 edges (target: 5 s);
#   - GML and Matrix Market of 10^6 edges, and writing each format.
# The aim is at most half of igraph's time on each format igraph reads.
#
#   bench/formats.sh [BUILD_DIR] [--quick]
#
# BUILD_DIR defaults to build/release. --quick uses a tenth of the sizes.
# Files go to a temporary directory that is removed at the end.
set -u
build=${1:-build/release}
quick=${2:-}
cli="$build/cli/nexorin-cli"
[ -x "$cli" ] || { echo "no $cli; build the nexorin-cli target first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/measure.sh"

# igraph LABEL CODE FILE: python3-igraph (Debian's, hence /usr/bin/python3)
# runs CODE with f the file's name.
igraph() {
    run "$1" /usr/bin/python3 -c "import igraph, sys; f = sys.argv[1]; $2" "$3"
}

scale=1
[ "$quick" = --quick ] && scale=10
n=$((1000000 / scale))
small=$((100000 / scale))

echo "== the files (written by nexorin-cli; each undirected edge once, as igraph writes)"
run "generate random n=$n m=10 -o edges (10^7 / $scale lines)" "$cli" generate random --vertices $n --avg-edges 10 \
    -o "$work/big.edges"
run "gzip -6 of that edge list" gzip -6 -k "$work/big.edges"
run "generate random n=$small m=10 -o graphml (10^6 / $scale edges)" "$cli" generate random --vertices $small \
    --avg-edges 10 -o "$work/mid.graphml"
"$cli" read "$work/mid.graphml" -o "$work/mid.gml" 2> /dev/null
"$cli" read "$work/mid.graphml" -o "$work/mid.mtx" 2> /dev/null
ls -l "$work" | awk 'NR > 1 {printf "   %-14s %6.0f MB\n", $9, $5 / 1048576}'
grep -v '^#' "$work/big.edges" | wc -l | awk '{print "   big.edges lines: " $1}'

echo "== reading (nexorin-cli stats: read, degrees, note on repeated pairs)"
run "nexorin stats big.edges" "$cli" stats "$work/big.edges"
igraph "igraph Read_Edgelist(directed=False)" "g = igraph.Graph.Read_Edgelist(f, directed=False)" "$work/big.edges"
igraph "igraph Read_Edgelist + simplify + degree" \
    "g = igraph.Graph.Read_Edgelist(f, directed=False); g.simplify(); g.degree()" "$work/big.edges"
run "nexorin stats big.edges.gz" "$cli" stats "$work/big.edges.gz"
run "igraph: zcat | Read_Edgelist(/dev/stdin)" bash -c "zcat '$work/big.edges.gz' | /usr/bin/python3 -c \
    'import igraph; igraph.Graph.Read_Edgelist(\"/dev/stdin\", directed=False)'"
run "zcat alone (the decompression)" bash -c "zcat '$work/big.edges.gz' > /dev/null"
run "nexorin stats mid.graphml" "$cli" stats "$work/mid.graphml"
igraph "igraph Read_GraphML" "g = igraph.Graph.Read_GraphML(f)" "$work/mid.graphml"
run "nexorin stats mid.gml" "$cli" stats "$work/mid.gml"
igraph "igraph Read_GML" "g = igraph.Graph.Read_GML(f)" "$work/mid.gml"
run "nexorin stats mid.mtx (igraph reads no Matrix Market)" "$cli" stats "$work/mid.mtx"

echo "== writing (read the edge list, write the format)"
for ext in edges graphml gml mtx edges.gz; do
    run "nexorin read big.edges -o out.$ext" "$cli" read "$work/big.edges" -o "$work/out.$ext"
done
igraph "igraph Read_Edgelist + write_graphml" \
    "g = igraph.Graph.Read_Edgelist(f, directed=False); g.write_graphml(f + '.out.graphml')" "$work/big.edges"
igraph "igraph Read_Edgelist + write_edgelist" \
    "g = igraph.Graph.Read_Edgelist(f, directed=False); g.write_edgelist(f + '.out.edges')" "$work/big.edges"

echo "== the files nexorin-cli wrote, read back by igraph"
igraph "igraph Read_GraphML(out.graphml): vertices, edges" \
    "g = igraph.Graph.Read_GraphML(f); print(g.vcount(), g.ecount(), file=sys.stderr)" "$work/out.graphml"
cat "$work/stderr"
igraph "igraph Read_GML(out.gml): vertices, edges" \
    "g = igraph.Graph.Read_GML(f); print(g.vcount(), g.ecount(), file=sys.stderr)" "$work/out.gml"
cat "$work/stderr"
igraph "igraph Read_Edgelist(out.edges): vertices, edges" \
    "g = igraph.Graph.Read_Edgelist(f, directed=False); print(g.vcount(), g.ecount(), file=sys.stderr)" \
    "$work/out.edges"
cat "$work/stderr"
echo "   nexorin-cli wrote $(grep -c . "$work/out.edges") edge lines for $n vertices"

echo "== labels and direction of files nexorin-cli wrote, as igraph reads them"
karate="$(dirname "$0")/../tests/network/formats/networkx_karate.graphml.gz"
directed="$(dirname "$0")/../tests/network/formats/igraph_labels.gml"
for ext in graphml gml; do
    "$cli" read "$karate" -o "$work/karate.$ext" 2> /dev/null
    "$cli" read "$directed" -o "$work/directed.$ext" 2> /dev/null
done
/usr/bin/python3 - "$work" "$cli" <<'PYTHON'
import subprocess, sys
import igraph
work, cli = sys.argv[1], sys.argv[2]
for ext in ["graphml", "gml"]:
    read = igraph.Graph.Read_GraphML if ext == "graphml" else igraph.Graph.Read_GML
    g = read(f"{work}/karate.{ext}")
    d = read(f"{work}/directed.{ext}")
    print(f"   karate.{ext}: {g.vcount()} vertices, {g.ecount()} edges, directed {g.is_directed()}, "
          f"labels {g.vs['label'][:3]}")
    print(f"   directed.{ext}: {d.vcount()} vertices, {d.ecount()} arcs, directed {d.is_directed()}, "
          f"labels {d.vs['label']}")
PYTHON
