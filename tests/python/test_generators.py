"""The generators give nexorin-cli's networks, bit for bit, and refuse what it refuses
with its messages."""

import logging

import numpy
import pytest

import nexorin
from conftest import read_points, read_table

# (Python call, nexorin-cli generate arguments) for the same settings: every
# model and schedule, the edges of the ranges, and radii that are no exact float.
CASES = [
    (lambda: nexorin.random_graph(300, 4, 5), ["random", "--vertices", 300, "--avg-edges", 4, "--seed", 5]),
    (lambda: nexorin.random_graph(2, 1, 1), ["random", "--vertices", 2, "--avg-edges", 1, "--seed", 1]),
    (lambda: nexorin.random_graph(50, 100, 10000), ["random", "--vertices", 50, "--avg-edges", 100, "--seed", 10000]),
    (lambda: nexorin.scale_free(800, 3, 9), ["scale-free", "--vertices", 800, "--avg-edges", 3, "--seed", 9]),
    (lambda: nexorin.scale_free(800, 3, 9, preferential=False),
     ["scale-free", "--uniform", "--vertices", 800, "--avg-edges", 3, "--seed", 9]),
    (lambda: nexorin.scale_free(3, 1, 2), ["scale-free", "--vertices", 3, "--avg-edges", 1, "--seed", 2]),
    (lambda: nexorin.biological(400, 6, 3), ["biological", "--vertices", 400, "--avg-edges", 6, "--seed", 3]),
    (lambda: nexorin.biological(400, 6, 3, metric="3d", cutoff="linear", radius=0.35),
     ["biological", "--vertices", 400, "--avg-edges", 6, "--seed", 3, "--metric", "3d", "--cutoff", "linear",
      "--radius", 0.35]),
    (lambda: nexorin.biological(400, 5, 11, cutoff="linear", radius=0.2, evolutional=False),
     ["biological", "--vertices", 400, "--avg-edges", 5, "--seed", 11, "--cutoff", "linear", "--radius", 0.2,
      "--all-at-once"]),
    (lambda: nexorin.biological(300, 4, 8, metric="3d", radius=0.1, evolutional=False),
     ["biological", "--vertices", 300, "--avg-edges", 4, "--seed", 8, "--metric", "3d", "--radius", 0.1,
      "--all-at-once"]),
    (lambda: nexorin.biological(200, 3, 4, radius=0), ["biological", "--vertices", 200, "--avg-edges", 3,
                                                       "--seed", 4, "--radius", 0]),
    (lambda: nexorin.biological(200, 3, 4, cutoff="linear", radius=4.0, evolutional=False),
     ["biological", "--vertices", 200, "--avg-edges", 3, "--seed", 4, "--cutoff", "linear", "--radius", 4,
      "--all-at-once"]),
]


def pairs_of_file(path):
    """The "i j" lines after *Edges of a Pajek file nexorin-cli wrote, as 0-based pairs."""
    lines = open(path, "rb").read().decode().split("\r\n")
    start = lines.index("*Edges") + 1
    return numpy.array([line.split() for line in lines[start:] if line], dtype=numpy.int64).reshape(-1, 2) - 1


@pytest.mark.parametrize("make,args", CASES, ids=[" ".join(map(str, args)) for _, args in CASES])
def test_same_network_and_numbers_as_the_command_line(make, args, run_cli, tmp_path, caplog):
    smooth = 2
    cli = run_cli("generate", *args, "-o", tmp_path / "cli.net", "--table", tmp_path / "table.tsv",
                  "--degree-chart", tmp_path / "degree.tsv", "--age-chart", tmp_path / "age.tsv",
                  "--smooth", smooth, "--fit")
    with caplog.at_level(logging.INFO, logger="nexorin"):
        net = make()
    # The console lines nexorin-cli prints on standard error come first there.
    assert caplog.messages == cli.err.decode().split("\n")[: len(caplog.messages)]
    assert len(caplog.messages) == 2

    net.write(tmp_path / "py.net")
    assert (tmp_path / "py.net").read_bytes() == (tmp_path / "cli.net").read_bytes()

    pairs = pairs_of_file(tmp_path / "cli.net")
    upper = pairs[pairs[:, 0] <= pairs[:, 1]]
    assert numpy.array_equal(net.edges(), upper)
    loops = numpy.count_nonzero(pairs[:, 0] == pairs[:, 1])
    assert len(pairs) == 2 * len(upper) - loops  # every edge was written both ways, a self-loop once

    vertices, degrees, labels = read_table(tmp_path / "table.tsv")
    assert net.vertex_count == len(vertices)
    assert net.degrees().tolist() == degrees
    table = net.degree_table()
    assert table.vertex.tolist() == vertices and table.degree.tolist() == degrees and table.label == labels
    assert net.labels() == labels

    assert net.degree_chart(smooth).tolist() == [list(p) for p in read_points(tmp_path / "degree.tsv")]
    assert net.age_chart(smooth).tolist() == [list(p) for p in read_points(tmp_path / "age.tsv")]
    if cli.status == 0:
        assert str(net.fit_power_law()) + "\n" == cli.out.decode()
    else:
        with pytest.raises(ValueError) as impossible:
            net.fit_power_law()
        assert str(impossible.value) == cli.last_error


def test_title_is_the_degree_charts():
    assert nexorin.random_graph(10, 2, 1).title == "Random Graph (10 nodes, m = 2)"
    assert nexorin.scale_free(10, 2, 1).title == "Scale-Free Graph (10 nodes, m = 2)"
    assert nexorin.biological(10, 2, 1, metric="3d", radius=0.5).title == (
        "Biological Graph (10 nodes, m = 2, 3D Euclid, cutoff method = Uniform, radius = 0.50)")


# Settings nexorin-cli refuses, each with the option that gives it there.
REFUSED = [
    ("random_graph", dict(n=100, m=2, seed=0), ["--seed", 0]),
    ("random_graph", dict(n=100, m=2, seed=10001), ["--seed", 10001]),
    ("scale_free", dict(n=1, m=2, seed=1), ["--vertices", 1]),
    ("scale_free", dict(n=10**7 + 1, m=2, seed=1), ["--vertices", 10**7 + 1]),
    ("scale_free", dict(n=-5, m=2, seed=1), ["--vertices", -5]),
    ("random_graph", dict(n=100, m=0, seed=1), ["--avg-edges", 0]),
    ("biological", dict(n=100, m=101, seed=1), ["--avg-edges", 101]),
    ("random_graph", dict(n=1, m=0, seed=0), ["--vertices", 1, "--avg-edges", 0, "--seed", 0]),
    ("biological", dict(n=100, m=2, seed=1, metric="4d"), ["--metric", "4d"]),
    ("biological", dict(n=100, m=2, seed=1, cutoff="square"), ["--cutoff", "square"]),
    ("biological", dict(n=100, m=2, seed=1, radius=5), ["--radius", 5]),
    ("biological", dict(n=100, m=2, seed=1, radius=4.5), ["--radius", 4.5]),
    ("biological", dict(n=100, m=2, seed=1, radius=-0.25), ["--radius", -0.25]),
    ("biological", dict(n=100, m=2, seed=1, radius=float("nan")), ["--radius", "nan"]),
    ("biological", dict(n=100, m=2, seed=1, radius=float("inf")), ["--radius", "inf"]),
    ("biological", dict(n=100, m=2, seed=1, metric="4d", radius=9), ["--radius", 9, "--metric", "4d"]),
    ("biological", dict(n=1, m=2, seed=1, metric="4d"), ["--metric", "4d", "--vertices", 1]),
]


@pytest.mark.parametrize("model,settings,args", REFUSED, ids=[" ".join(map(str, a)) for _, _, a in REFUSED])
def test_refused_settings_raise_value_error_with_the_command_lines_message(model, settings, args, run_cli):
    cli_model = {"random_graph": "random", "scale_free": "scale-free", "biological": "biological"}[model]
    cli = run_cli("generate", cli_model, *args)
    assert cli.status == 2
    with pytest.raises(ValueError) as refused:
        getattr(nexorin, model)(**settings)
    assert str(refused.value) == cli.first_error


def test_wrong_types_are_type_errors():
    with pytest.raises(TypeError):
        nexorin.random_graph(10.5, 2, 1)
    with pytest.raises(TypeError):
        nexorin.biological(10, 2, 1, radius="1")
    with pytest.raises(TypeError):
        nexorin.scale_free(10, 2)


def test_numpy_integers_are_taken():
    assert nexorin.random_graph(numpy.int64(20), numpy.int32(2), numpy.int16(3)).vertex_count == 20
    assert nexorin.biological(20, 2, 3, radius=numpy.float32(0.5)).vertex_count == 20
