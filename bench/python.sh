#!/bin/bash
# Times the Python module nexorin as whole processes (wall time, CPU time of
# the process and its workers, peak memory of the largest process, from
# /usr/bin/time -v), next to nexorin-cli and python3-igraph doing the same job
# in the same run, so a busy machine shows in every column:
#   - scale_free(10^6, 10, seed) and edges(), against nexorin-cli generate
#     scale-free of the same network without -o (written to /dev/null) and
#     igraph's Graph.Barabasi(10^6, 10);
#   - an ensemble of networks of 10^5 vertices on one worker and on two, and
#     the time per network.
#
#   bench/python.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR defaults to build/release, RUNS (each job's repetitions, one after
# the other in turn) to 2.
set -u
build=${1:-build/release}
runs=${2:-2}
cli="$build/cli/nexorin-cli"
python=/usr/bin/python3
export PYTHONPATH="$build/python${PYTHONPATH:+:$PYTHONPATH}"
[ -x "$cli" ] || { echo "no $cli; build the release tree first" >&2; exit 2; }
$python -c "import nexorin" || { echo "nexorin does not import from $build/python" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/measure.sh"

echo "== scale-free, n = 10^6, m = 10 (targets: at most 1.2 x nexorin-cli, 0.25 x igraph)"
echo "   load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 1; r <= runs; ++r)); do
    run "nexorin.scale_free(10**6, 10, 1).edges()" \
        $python -c "import nexorin; e = nexorin.scale_free(10**6, 10, 1).edges(); assert e.shape[1] == 2"
    run "nexorin-cli generate scale-free --vertices 10^6 --avg-edges 10 > /dev/null" \
        sh -c "'$cli' generate scale-free --vertices 1000000 --avg-edges 10 --seed 1 > /dev/null 2>&1"
    run "igraph Graph.Barabasi(10**6, 10)" $python -c "import igraph; g = igraph.Graph.Barabasi(10**6, 10)"
done
# The calls alone, inside one process, after the imports, igraph's in turn.
for ((r = 1; r <= runs; ++r)); do
    $python - <<'PY'
import time
import igraph
import nexorin
start, cpu = time.perf_counter(), time.process_time()
net = nexorin.scale_free(10**6, 10, 1)
made, made_cpu = time.perf_counter(), time.process_time()
edges = net.edges()
done, done_cpu = time.perf_counter(), time.process_time()
del net, edges
print(f"   calls alone: scale_free {made - start:.3f} s wall {made_cpu - cpu:.3f} s CPU, "
      f"edges() {done - made:.3f} s wall {done_cpu - made_cpu:.3f} s CPU")
start, cpu = time.perf_counter(), time.process_time()
g = igraph.Graph.Barabasi(10**6, 10)
print(f"   calls alone: igraph Barabasi {time.perf_counter() - start:.3f} s wall "
      f"{time.process_time() - cpu:.3f} s CPU")
PY
done
echo "   load after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== ensemble of scale-free networks, n = 10^5, m = 10, 16 seeds"
echo "   load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 1; r <= runs; ++r)); do
    for workers in 1 2; do
        run "ensemble on $workers worker(s)" $python -c "
import nexorin
nexorin.ensemble('scale_free', range(1, 17), n=10**5, m=10, workers=$workers)"
        awk -v w="$wall" -v c="$cpu" 'BEGIN { printf "   per network: %.3f s wall, %.3f s CPU\n", w / 16, c / 16 }'
    done
    run "ensemble on a Dask LocalCluster of 2 workers (start included)" $python -c "
import distributed, nexorin
if __name__ == '__main__':
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, dashboard_address=None) as cluster, \\
            distributed.Client(cluster) as client:
        nexorin.ensemble('scale_free', range(1, 17), n=10**5, m=10, client=client)"
    run "plain loop of scale_free + degrees, no workers" $python -c "
import nexorin
for seed in range(1, 17):
    nexorin.scale_free(10**5, 10, seed).degrees()"
done
echo "   load after: $(cut -d' ' -f1-3 /proc/loadavg)"
