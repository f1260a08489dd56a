"""The four classic algorithms give the lines nexorin-cli prints, on files and
on generated networks, and refuse what it refuses with its messages."""

import numpy
import pytest

import nexorin

NETWORKS = {
    "cycle-and-tail.net": "*Vertices 6\n*Arcs\n1 2\n2 3\n3 1\n3 4\n4 5\n5 4\n",
    "two-parts.net": "*Vertices 7\n*Edges\n1 2\n2 3\n3 1\n3 4\n5 6\n6 7\n",
    "unreached.net": "*Vertices 5\n*Edges\n2 3\n3 4\n4 2\n",
    "matrix.net": "*Vertices 4\n*Matrix\n0 1 0 0\n0 0 1 1\n1 0 0 0\n0 0 1 1\n",
    "loops-and-repeats.net": "*Vertices 4\n*Edges\n1 1\n1 2\n2 1\n2 3\n3 4\n4 2\n",
    "single.net": "*Vertices 1\n*Edges\n",
}

# (method, keyword arguments, nexorin-cli command and flags)
ALGORITHMS = [
    ("strongly_connected_components", {}, ["scc"]),
    ("strongly_connected_components", {"every_vertex": True}, ["scc", "--all"]),
    ("articulation_points", {}, ["biconnected"]),
    ("articulation_points", {"more_parts": True}, ["biconnected", "--articulation-points"]),
    ("largest_independent_set", {}, ["mis"]),
]


def check(net, path, method, kwargs, command, run_cli):
    cli = run_cli(command[0], path, *command[1:])
    assert cli.status == 0, cli.err
    assert getattr(net, method)(**kwargs) == cli.out_lines


@pytest.mark.parametrize("name", sorted(NETWORKS))
@pytest.mark.parametrize("method,kwargs,command", ALGORITHMS, ids=[" ".join(c) for _, _, c in ALGORITHMS])
def test_lines_on_files(name, method, kwargs, command, tmp_path, run_cli):
    path = tmp_path / name
    path.write_text(NETWORKS[name])
    check(nexorin.read(path), path, method, kwargs, command, run_cli)


@pytest.mark.parametrize("method,kwargs,command", ALGORITHMS, ids=[" ".join(c) for _, _, c in ALGORITHMS])
def test_lines_on_generated_networks_as_written(method, kwargs, command, tmp_path, run_cli):
    nets = [nexorin.random_graph(60, 1, seed) for seed in range(1, 6)]
    nets += [nexorin.scale_free(40, 1, 3), nexorin.biological(50, 2, 5, radius=0.3, evolutional=False)]
    for k, net in enumerate(nets):
        net.write(tmp_path / f"{k}.net")
        check(net, tmp_path / f"{k}.net", method, kwargs, command, run_cli)


def test_lines_on_random_arcs(tmp_path, run_cli):
    rng = numpy.random.default_rng(11)
    for trial in range(12):
        n = int(rng.integers(1, 15))
        pairs = rng.integers(1, n + 1, size=(int(rng.integers(0, 2 * n + 1)), 2))
        path = tmp_path / f"{trial}.net"
        path.write_text(f"*Vertices {n}\n*Arcs\n" + "".join(f"{a} {b}\n" for a, b in pairs))
        net = nexorin.read(path)
        for method, kwargs, command in ALGORITHMS:
            check(net, path, method, kwargs, command, run_cli)


CLAUSES = {
    "satisfiable": "1 2\r\n-1 3\n-2 -3\r\n",
    "unsatisfiable": "1 2\n1 -2\n-1 2\n-1 -2\n",
    "lone-cr": "1 -1\r2 2\r",
    "odd": "1 2 3\n",
    "word": "1 x\n",
    "empty": "",
}


@pytest.mark.parametrize("name", sorted(CLAUSES))
def test_two_satisfiability(name, tmp_path, run_cli):
    path = tmp_path / "clauses.txt"
    path.write_bytes(CLAUSES[name].encode())
    cli = run_cli("2sat", path)
    if cli.status == 0:
        assert nexorin.two_satisfiability(CLAUSES[name]) == cli.out_lines
        assert nexorin.two_satisfiability(CLAUSES[name].encode()) == cli.out_lines
    else:
        with pytest.raises(ValueError) as refused:
            nexorin.two_satisfiability(CLAUSES[name])
        assert str(refused.value) == cli.last_error
