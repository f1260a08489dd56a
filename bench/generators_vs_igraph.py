#!/usr/bin/python3
"""Every generator against python3-igraph, and on how many cores.

    /usr/bin/python3 bench/generators_vs_igraph.py [--build DIR] [--baseline CLI]
        [--runs N] [--threads 1,2,4,8] [--skip-large] [--skip-curve] [--skip-compare]

Times whole nexorin-cli processes (wall time from this script, user and
system CPU time and peak memory from the kernel's accounting of the child)
next to python3-igraph doing the same job inside one Python process, its
interpreter started and igraph imported before the clock starts:
Barabasi(10^4, 100) + write_pajek for the scale-free and biological models,
Erdos_Renyi(n=10^4, m=10^6) + write_pajek for the random graph. The igraph
jobs run between the repetitions of ours, so a busy machine shows in both.
Every figure is the median of --runs repetitions, with the range beside it;
the load average is printed for every table.

Then the large jobs (scale-free at 10^6 x 10, each biological schedule at
10^5 x 6, radius 0.05), the scaling curve (NEXORIN_THREADS = 1, 2, 4, 8 on
jobs where cores help) and the byte-for-byte comparison with cmp of every
model and option at 10^4 and 10^6: each file against the same build on one
thread, and, with --baseline, against the files an earlier nexorin-cli
writes (whose times at 10^4 then join the first table). Needs Debian's
python3-igraph. Files go to a temporary directory that
is removed at the end.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

IGRAPH_JOBS = r"""
import os, resource, sys, time
import igraph
jobs = {
    "barabasi": lambda: igraph.Graph.Barabasi(int(sys.argv[2]), int(sys.argv[3])),
    "erdos_renyi": lambda: igraph.Graph.Erdos_Renyi(n=int(sys.argv[2]), m=int(sys.argv[2]) * int(sys.argv[3])),
}
make = jobs[sys.argv[1]]
path = sys.argv[4]
if os.path.exists(path):
    os.remove(path)
wall = time.perf_counter()
cpu = time.process_time()
g = make()
g.write_pajek(path)
print(time.perf_counter() - wall, time.process_time() - cpu)
"""


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def run(command, env=None):
    """Runs command; returns (wall, cpu, peak MB)."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("failed: " + " ".join(command))
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def igraph(job, n, m, path):
    """igraph's in-process (wall, cpu) and the whole process's peak MB."""
    start = time.perf_counter()
    child = subprocess.Popen(["/usr/bin/python3", "-c", IGRAPH_JOBS, job, str(n), str(m), path],
                             stdout=subprocess.PIPE, text=True)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("python3-igraph failed: " + job)
    wall, cpu = (float(x) for x in out.split())
    return wall, cpu, usage.ru_maxrss / 1024


def summary(values):
    middle = statistics.median(values)
    return middle, min(values), max(values)


def seconds(values):
    middle, low, high = summary(values)
    return f"{middle:.3f} ({low:.3f}-{high:.3f})"


MODELS_10K = [("random", ["random"], "erdos_renyi"),
              ("scale-free preferential", ["scale-free"], "barabasi"),
              ("scale-free uniform", ["scale-free", "--uniform"], "barabasi")]
for metric in ("2d", "3d"):
    for cutoff in ("uniform", "linear"):
        for schedule in ("evolutional", "all-at-once"):
            MODELS_10K.append((f"biological {metric} {cutoff} {schedule}",
                               ["biological", "--metric", metric, "--cutoff", cutoff]
                               + (["--all-at-once"] if schedule == "all-at-once" else []), "barabasi"))


def generate(cli, args, n, m, path, extra=()):
    return [cli, "generate", *args, "--vertices", str(n), "--avg-edges", str(m), *extra, "-o", path]


def table_10k(cli, baseline, runs, work):
    print(f"== every combination at 10^4 x 100, -o FILE (target: at most 0.5 x igraph in process, aim 0.25 x)")
    print(f"   load average before: {load()}")
    ours = {name: [] for name, _, _ in MODELS_10K}
    before = {name: [] for name, _, _ in MODELS_10K}
    theirs = {"barabasi": [], "erdos_renyi": []}
    out = os.path.join(work, "out.net")
    for _ in range(runs):
        for job in theirs:
            theirs[job].append(igraph(job, 10000, 100, os.path.join(work, "igraph.net")))
        for name, args, _ in MODELS_10K:
            for program, results in ((cli, ours), (baseline, before)):
                if program is None:
                    continue
                if os.path.exists(out):
                    os.remove(out)
                results[name].append(run(generate(program, args, 10000, 100, out)))
    print(f"   load average after: {load()}")
    print()
    print("| job | nexorin-cli CPU / wall, s | peak MB | igraph in process CPU / wall, s | igraph peak MB "
          "| ratio (wall / wall) |" + (" earlier build CPU / wall, s, peak MB |" if baseline else ""))
    print("|---|---|---|---|---|---|" + ("---|" if baseline else ""))
    for name, _, job in MODELS_10K:
        wall = [w for w, _, _ in ours[name]]
        cpu = [c for _, c, _ in ours[name]]
        peak = max(p for _, _, p in ours[name])
        their_wall = [w for w, _, _ in theirs[job]]
        their_cpu = [c for _, c, _ in theirs[job]]
        their_peak = max(p for _, _, p in theirs[job])
        ratios = [a / b for a, b in zip(wall, their_wall)]
        label = "G(n=10^4, m=10^6)" if job == "erdos_renyi" else "Barabasi(10^4, 100)"
        earlier = ""
        if baseline:
            earlier = (f" {seconds([c for _, c, _ in before[name]])} / {seconds([w for w, _, _ in before[name]])}, "
                       f"{max(p for _, _, p in before[name]):.0f} |")
        print(f"| {name} | {seconds(cpu)} / {seconds(wall)} | {peak:.0f} | {label}: {seconds(their_cpu)} / "
              f"{seconds(their_wall)} | {their_peak:.0f} | {summary(ratios)[0]:.2f} "
              f"({summary(ratios)[1]:.2f}-{summary(ratios)[2]:.2f}) |" + earlier)
    print()


def table_large(cli, runs, work):
    print("== large jobs, -o FILE (targets: scale-free 10^6 x 10 at most 1.5 s wall, each biological schedule "
          "at 10^5 x 6, radius 0.05, at most 1 s)")
    print(f"   load average before: {load()}")
    out = os.path.join(work, "out.net")
    rows = []
    jobs = [(name, generate(cli, args, 1000000, 10, out), None) for name, args in
            (("random, 10^6 x 10", ["random"]), ("scale-free preferential, 10^6 x 10", ["scale-free"]),
             ("scale-free uniform, 10^6 x 10", ["scale-free", "--uniform"]))]
    for metric in ("2d", "3d"):
        for cutoff in ("uniform", "linear"):
            for schedule in ("evolutional", "all-at-once"):
                args = ["biological", "--metric", metric, "--cutoff", cutoff, "--radius", "0.05"]
                args += ["--all-at-once"] if schedule == "all-at-once" else []
                jobs.append((f"biological {metric} {cutoff} {schedule}, 10^5 x 6, radius 0.05",
                             generate(cli, args, 100000, 6, out), None))
    results = {name: [] for name, _, _ in jobs}
    their = []
    for _ in range(runs):
        their.append(igraph("barabasi", 1000000, 10, os.path.join(work, "igraph.net")))
        for name, command, _ in jobs:
            if os.path.exists(out):
                os.remove(out)
            results[name].append(run(command))
    print(f"   load average after: {load()}")
    print()
    print("| job | nexorin-cli CPU / wall, s | peak MB |")
    print("|---|---|---|")
    for name, _, _ in jobs:
        wall = [w for w, _, _ in results[name]]
        cpu = [c for _, c, _ in results[name]]
        print(f"| {name} | {seconds(cpu)} / {seconds(wall)} | {max(p for _, _, p in results[name]):.0f} |")
    print(f"| igraph Barabasi(10^6, 10) + write_pajek, in process | {seconds([c for _, c, _ in their])} / "
          f"{seconds([w for w, _, _ in their])} | {max(p for _, _, p in their):.0f} |")
    print()


def curve(cli, runs, threads, work):
    print("== scaling, the network written to /dev/null unless said: NEXORIN_THREADS = "
          + ", ".join(str(t) for t in threads)
          + f" (this machine offers {os.cpu_count()} processors to the process: "
          + f"{len(os.sched_getaffinity(0))} in its affinity mask)")
    print(f"   load average before: {load()}")
    out = os.path.join(work, "out.net")
    big = os.path.join(work, "big.net")
    run(generate(cli, ["random"], 1000000, 5, big))
    # The network goes to standard output, /dev/null here, so that the disk
    # does not hide what the cores do; the last job writes its file.
    def to_null(args, n, m):
        return generate(cli, args, n, m, out)[:-2]

    jobs = [("random 10^6 x 10", to_null(["random"], 1000000, 10)),
            ("scale-free preferential 10^6 x 10", to_null(["scale-free"], 1000000, 10)),
            ("biological 2d linear all-at-once 10^4 x 100",
             to_null(["biological", "--cutoff", "linear", "--all-at-once"], 10000, 100)),
            ("biological 2d uniform evolutional 10^5 x 6, radius 0.05",
             to_null(["biological", "--radius", "0.05"], 100000, 6)),
            ("read 10^7 edge lines", [cli, "read", big]),
            ("random 10^6 x 10, -o FILE (written and synced to disk)", generate(cli, ["random"], 1000000, 10, out))]
    results = {(name, t): [] for name, _ in jobs for t in threads}
    for _ in range(runs):
        for name, command in jobs:
            for t in threads:
                if os.path.exists(out):
                    os.remove(out)
                env = dict(os.environ, NEXORIN_THREADS=str(t))
                results[(name, t)].append(run(command, env))
    print(f"   load average after: {load()}")
    print()
    print("| job | " + " | ".join(f"{t} thread{'s' if t > 1 else ''}: wall / CPU, s" for t in threads)
          + " | speed-up at " + str(threads[-1]) + " |")
    print("|---|" + "---|" * (len(threads) + 1))
    for name, _ in jobs:
        cells = []
        for t in threads:
            wall = summary([w for w, _, _ in results[(name, t)]])[0]
            cpu = summary([c for _, c, _ in results[(name, t)]])[0]
            cells.append(f"{wall:.3f} / {cpu:.3f}")
        first = summary([w for w, _, _ in results[(name, threads[0])]])[0]
        last = summary([w for w, _, _ in results[(name, threads[-1])]])[0]
        print(f"| {name} | " + " | ".join(cells) + f" | {first / last:.2f} |")
    print()


def compare(cli, baseline, work):
    print("== byte for byte (cmp): every model and option at 10^4 x 100 and at 10^6 vertices, each file "
          "against the same build on one thread" + (f" and against {baseline}" if baseline else ""))
    jobs = [(f"{name}, 10^4 x 100", args, 10000, 100, []) for name, args, _ in MODELS_10K]
    jobs += [("random, 10^6 x 10", ["random"], 1000000, 10, []),
             ("scale-free preferential, 10^6 x 10", ["scale-free"], 1000000, 10, []),
             ("scale-free uniform, 10^6 x 10", ["scale-free", "--uniform"], 1000000, 10, [])]
    for metric in ("2d", "3d"):
        for cutoff in ("uniform", "linear"):
            for schedule in ("evolutional", "all-at-once"):
                args = ["biological", "--metric", metric, "--cutoff", cutoff]
                args += ["--all-at-once"] if schedule == "all-at-once" else []
                jobs.append((f"biological {metric} {cutoff} {schedule}, 10^6 x 1, radius 0.01", args, 1000000, 1,
                             ["--radius", "0.01"]))
    failures = 0
    for name, args, n, m, extra in jobs:
        files = {}
        for label, program, env in (("all threads", cli, None),
                                    ("one thread", cli, dict(os.environ, NEXORIN_THREADS="1")),
                                    ("baseline", baseline, None)):
            if program is None:
                continue
            path = os.path.join(work, label.replace(" ", "-") + ".net")
            if os.path.exists(path):
                os.remove(path)
            run(generate(program, args, n, m, path, extra), env)
            files[label] = path
        verdicts = []
        for label in ("one thread", "baseline"):
            if label in files:
                same = subprocess.run(["cmp", "-s", files["all threads"], files[label]]).returncode == 0
                failures += 0 if same else 1
                verdicts.append(f"{'same as' if same else 'DIFFERS from'} {label}")
        size = os.path.getsize(files["all threads"])
        print(f"   {name}: {size} bytes, " + ", ".join(verdicts))
        for path in files.values():
            os.remove(path)
    print(f"   {failures} difference{'s' if failures != 1 else ''}")
    print()
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--baseline", help="an earlier nexorin-cli whose files must be the same")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--threads", default="1,2,4,8")
    parser.add_argument("--skip-large", action="store_true")
    parser.add_argument("--skip-curve", action="store_true")
    parser.add_argument("--skip-compare", action="store_true")
    options = parser.parse_args()
    cli = os.path.join(options.build, "cli", "nexorin-cli")
    if not os.access(cli, os.X_OK):
        sys.exit(f"no {cli}; build the nexorin-cli target first")
    threads = [int(t) for t in options.threads.split(",")]
    with tempfile.TemporaryDirectory() as work:
        table_10k(cli, options.baseline, options.runs, work)
        if not options.skip_large:
            table_large(cli, options.runs, work)
        if not options.skip_curve:
            curve(cli, options.runs, threads, work)
        failures = 0 if options.skip_compare else compare(cli, options.baseline, work)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
