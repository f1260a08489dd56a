#!/bin/bash
# Times whole nexorin-cli processes at large sizes (wall time and peak
# memory from /usr/bin/time -v), next to python3-igraph doing a job of the
# same size in the same run, so a busy machine shows in both columns.
#
#   bench/scale.sh [BUILD_DIR] [--quick]
#
# BUILD_DIR defaults to build/release. --quick leaves out the radius table
# and the largest jobs. Files go to a temporary directory that is removed at
# the end.
set -u
build=${1:-build/release}
quick=${2:-}
cli="$build/cli/nexorin-cli"
[ -x "$cli" ] || { echo "no $cli; build the nexorin-cli target first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/measure.sh"

label_width=58

# igraph LABEL MAKE: python3-igraph (Debian's, hence /usr/bin/python3) builds g
# with MAKE and writes it as a Pajek file.
igraph() {
    local label=$1
    run "$label" /usr/bin/python3 -c "import igraph, sys; $2; g.write_pajek(sys.argv[1])" "$work/igraph.net"
}

echo "== n = 10^4, m = 100, -o FILE (target: at most half of igraph's time)"
igraph "igraph Barabasi(10^4, 100) + write_pajek" "g = igraph.Graph.Barabasi(10000, 100)"
igraph "igraph G(n=10^4, m=10^6) + write_pajek" "g = igraph.Graph.Erdos_Renyi(n=10000, m=1000000)"
big="--vertices 10000 --avg-edges 100 -o $work/out.net"
run "random" "$cli" generate random $big
run "scale-free preferential" "$cli" generate scale-free $big
run "scale-free uniform" "$cli" generate scale-free --uniform $big
for metric in 2d 3d; do
    for cutoff in uniform linear; do
        for schedule in "" --all-at-once; do
            run "biological $metric $cutoff ${schedule:-evolutional} radius 1" \
                "$cli" generate biological --metric $metric --cutoff $cutoff $schedule $big
        done
    done
done

echo "== small job (target: 50 ms, 30 MB)"
run "random --vertices 10000 --avg-edges 1 -o FILE" "$cli" generate random --vertices 10000 --avg-edges 1 -o "$work/out.net"

[ "$quick" = --quick ] && exit 0

echo "== n = 10^6, m = 10, -o FILE (target: 3 s, 1.5 GB each)"
huge="--vertices 1000000 --avg-edges 10 -o $work/out.net"
igraph "igraph Barabasi(10^6, 10) + write_pajek" "g = igraph.Graph.Barabasi(1000000, 10)"
run "random" "$cli" generate random $huge
run "scale-free preferential" "$cli" generate scale-free $huge
run "scale-free uniform" "$cli" generate scale-free --uniform $huge

echo "== biological, n = 10^5, m = 6, radius 0.05 (target: 3 s each)"
for metric in 2d 3d; do
    for cutoff in uniform linear; do
        for schedule in "" --all-at-once; do
            run "biological $metric $cutoff ${schedule:-evolutional}" "$cli" generate biological --vertices 100000 \
                --avg-edges 6 --radius 0.05 --metric $metric --cutoff $cutoff $schedule -o "$work/out.net"
        done
    done
done

echo "== biological, n = 10^5, m = 6, uniform evolutional: time against radius"
# The work grows with the candidates, about n^2 r^2 in 2D and n^2 r^3 in 3D,
# until the whole cube is near every centre.
for metric in 2d 3d; do
    for radius in 0.05 0.1 0.2 0.3 0.5 0.7 1; do
        run "$metric radius $radius" "$cli" generate biological --vertices 100000 --avg-edges 6 \
            --metric $metric --radius $radius -o "$work/out.net"
    done
done

echo "== reading and the algorithms on 10^6 vertices, 10^7 edge lines (target: 3 s, 1.5 GB each)"
"$cli" generate random --vertices 1000000 --avg-edges 5 -o "$work/big.net" 2> /dev/null
run "read, -o FILE" "$cli" read "$work/big.net" -o "$work/out.net"
run "scc" "$cli" scc "$work/big.net"
run "biconnected" "$cli" biconnected "$work/big.net"
run "igraph Read_Pajek + articulation_points" /usr/bin/python3 -c \
    "import igraph, sys; igraph.Graph.Read_Pajek(sys.argv[1]).articulation_points()" "$work/big.net"
# The degrees a file means, each edge listed both ways as Nexorin writes it ...
run "stats --table FILE" "$cli" stats "$work/big.net" --table "$work/table.tsv"
run "igraph Read_Pajek + simplify + degree" /usr/bin/python3 -c \
    "import igraph, sys; igraph.Graph.Read_Pajek(sys.argv[1]).simplify().degree()" "$work/big.net"
# ... and each edge once, as igraph and NetworkX write it: 10^7 edge lines.
"$cli" generate random --vertices 1000000 --avg-edges 10 -o "$work/both.net" 2> /dev/null
tr -d '\r' < "$work/both.net" | awk '/^\*/ || ($2 !~ /"/ && $1 + 0 < $2 + 0)' > "$work/once.net"
rm -f "$work/both.net"
run "read, each edge once, -o FILE" "$cli" read "$work/once.net" -o "$work/out.net"
run "stats --table FILE, each edge once" "$cli" stats "$work/once.net" --table "$work/table.tsv"
run "igraph Read_Pajek + simplify + degree, each edge once" /usr/bin/python3 -c \
    "import igraph, sys; igraph.Graph.Read_Pajek(sys.argv[1]).simplify().degree()" "$work/once.net"
python3 - "$work/clauses.txt" <<'PY'
import random, sys
random.seed(1)
n = 1000000
with open(sys.argv[1], "w") as f:
    for _ in range(4000000):
        a = random.randint(1, n) * random.choice((-1, 1))
        b = random.randint(1, n) * random.choice((-1, 1))
        f.write(f"{a} {b}\n")
PY
run "2sat, 10^6 variables, 4 x 10^6 clauses" "$cli" 2sat "$work/clauses.txt"
