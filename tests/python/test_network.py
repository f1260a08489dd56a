"""The Network object: its arrays, its labels, reading and writing files as
nexorin-cli read does, the conversions, and a module that never prints."""

import ast
import os
import pathlib
import pydoc

import numpy
import pytest

import nexorin
from conftest import read_table

# Files as researchers hand them in: edges listed once or both ways, repeats,
# self-loops, arcs, labels with quotes and UTF-8.
EDGES_ONCE = "*Vertices 5\n1 \"a\"\n2 \"b \\\"q\\\"\"\n3 \"ü\"\n*Edges\n1 2\n3 1\n2 3\n4 4\n2 1\n5 3 1.5\n"
ARCS = "*Vertices 4\n*Arcs\n1 2\n2 1\n3 2\n3 3\n4 1\n4 1\n"
MIXED = "*Vertices 3\n*Edges\n1 2\n*Arcs\n2 3\n"


def write(tmp_path, name, text):
    path = tmp_path / name
    path.write_text(text, encoding="utf-8")
    return path


def test_edges_are_an_owned_int32_array_of_each_edge_once():
    net = nexorin.scale_free(500, 4, 3)
    edges = net.edges()
    assert edges.dtype == numpy.int32 and edges.ndim == 2 and edges.shape[1] == 2
    assert edges.flags["OWNDATA"] and edges.flags["C_CONTIGUOUS"] and edges.flags["WRITEABLE"]
    assert (edges[:, 0] < edges[:, 1]).all()
    assert len(numpy.unique(edges, axis=0)) == len(edges)
    assert edges.shape[0] * 2 == net.degrees().sum()
    # Each call hands out an array of its own.
    again = net.edges()
    again[0, 0] = -1
    assert net.edges()[0, 0] != -1


def test_edges_of_files_listed_once_or_twice_and_of_arcs(tmp_path):
    undirected = nexorin.read(write(tmp_path, "once.net", EDGES_ONCE))
    assert not undirected.directed
    assert undirected.edges().tolist() == [[0, 1], [0, 2], [1, 2], [2, 4], [3, 3]]
    arcs = nexorin.read(write(tmp_path, "arcs.net", ARCS))
    assert arcs.directed
    assert arcs.edges().tolist() == [[0, 1], [1, 0], [2, 1], [2, 2], [3, 0]]
    empty = nexorin.read(write(tmp_path, "empty.net", "*Vertices 0\n*Edges\n"))
    assert empty.vertex_count == 0 and empty.edges().shape == (0, 2) and empty.degrees().shape == (0,)


def test_edges_against_a_plain_set_on_random_files(tmp_path):
    rng = numpy.random.default_rng(4)
    for trial in range(30):
        n = int(rng.integers(1, 12))
        pairs = rng.integers(1, n + 1, size=(int(rng.integers(0, 30)), 2))
        text = f"*Vertices {n}\n*Edges\n" + "".join(f"{a} {b}\n" for a, b in pairs)
        net = nexorin.read(write(tmp_path, f"r{trial}.net", text))
        expected = sorted({(min(a, b) - 1, max(a, b) - 1) for a, b in pairs.tolist()})
        assert [tuple(e) for e in net.edges().tolist()] == expected
        neighbours = [set() for _ in range(n)]
        for a, b in expected:
            if a != b:
                neighbours[a].add(b)
                neighbours[b].add(a)
        assert net.degrees().tolist() == [len(s) for s in neighbours]


@pytest.mark.parametrize("text,kinds", [(EDGES_ONCE, ["all"]), (ARCS, ["all", "out", "in"]), (MIXED, ["all"])])
def test_degrees_and_labels_are_those_of_stats(text, kinds, tmp_path, run_cli):
    path = write(tmp_path, "net.net", text)
    net = nexorin.read(path)
    for kind in kinds:
        cli = run_cli("stats", path, "--degree", kind, "--table", tmp_path / f"{kind}.tsv")
        assert cli.status == 0, cli.err
        vertices, degrees, labels = read_table(tmp_path / f"{kind}.tsv")
        assert net.degrees(kind).tolist() == degrees
        assert net.labels() == labels
    assert nexorin.read(path).labels()[:3] == (["a", 'b "q"', "ü"] if text is EDGES_ONCE else net.labels()[:3])


def test_write_gives_the_bytes_of_read_and_keeps_the_old_file_on_failure(tmp_path, run_cli):
    for name, text in [("once.net", EDGES_ONCE), ("arcs.net", ARCS), ("mixed.net", MIXED)]:
        path = write(tmp_path, name, text)
        assert run_cli("read", path, "-o", tmp_path / "cli.net").status == 0
        nexorin.read(path).write(tmp_path / "py.net")
        assert (tmp_path / "py.net").read_bytes() == (tmp_path / "cli.net").read_bytes()
    # A str path works as well as a path object.
    nexorin.read(str(tmp_path / "once.net")).write(str(tmp_path / "str.net"))
    assert (tmp_path / "str.net").exists()

    target = tmp_path / "missing" / "x.net"
    cli = run_cli("read", tmp_path / "once.net", "-o", target)
    with pytest.raises(OSError) as failed:
        nexorin.read(tmp_path / "once.net").write(target)
    assert str(failed.value) == cli.last_error
    assert sorted(os.listdir(tmp_path)) == sorted(["once.net", "arcs.net", "mixed.net", "cli.net", "py.net",
                                                   "str.net"])


def test_read_errors_carry_the_command_lines_messages(tmp_path, run_cli):
    missing = tmp_path / "none.net"
    with pytest.raises(OSError) as failed:
        nexorin.read(missing)
    assert str(failed.value) == run_cli("read", missing).first_error == f"Cannot open file {missing}"

    bad = write(tmp_path, "bad.net", "*Vertices 3\n*Edges\n1 2\n2 x\n")
    with pytest.raises(nexorin.InputError) as failed:
        nexorin.read(bad)
    assert isinstance(failed.value, ValueError)
    assert str(failed.value) == run_cli("read", bad).first_error
    assert (failed.value.filename, failed.value.line) == (str(bad), 4)
    assert failed.value.reason == "Alpha to Integer Conversion Problem in the input file!"

    outside = write(tmp_path, "outside.net", "*Vertices 3\n*Edges\n1 7\n")
    with pytest.raises(nexorin.InputError, match="outside.net:3: Edge endpoint 7 is outside the vertex range 1 to 3"):
        nexorin.read(outside)

    huge = write(tmp_path, "huge.net", "*Vertices 2147483647\n*Edges\n")
    with pytest.raises(MemoryError, match="^Out of memory$"):
        nexorin.read(huge)
    assert run_cli("read", huge).last_error == "Out of memory"


def test_conversions_keep_vertices_edges_and_labels(tmp_path):
    igraph = pytest.importorskip("igraph")
    networkx = pytest.importorskip("networkx")
    net = nexorin.scale_free(300, 3, 2)
    g = net.to_igraph()
    assert isinstance(g, igraph.Graph) and not g.is_directed()
    assert g.vcount() == 300 and sorted(g.get_edgelist()) == [tuple(e) for e in net.edges().tolist()]
    assert g.degree() == net.degrees().tolist() and g.vs["name"] == net.labels()
    x = net.to_networkx()
    assert isinstance(x, networkx.Graph) and not x.is_directed()
    assert x.number_of_nodes() == 300 and sorted(x.edges()) == [tuple(e) for e in net.edges().tolist()]
    assert [d for _, d in sorted(x.degree())] == net.degrees().tolist()
    assert x.nodes[0]["label"] == "v1"

    arcs = nexorin.read(write(tmp_path, "arcs.net", ARCS))
    assert arcs.to_igraph().is_directed() and arcs.to_networkx().is_directed()
    assert sorted(arcs.to_networkx().edges()) == [tuple(e) for e in arcs.edges().tolist()]


def test_the_module_never_prints(tmp_path, capfd):
    path = write(tmp_path, "mixed.net", MIXED + "1 2\n")
    net = nexorin.read(path)
    nexorin.scale_free(100, 2, 1).write(tmp_path / "out.net")
    nexorin.biological(100, 2, 1).degree_chart()
    net.strongly_connected_components()
    with pytest.raises(ValueError):
        nexorin.random_graph(1, 1, 1)
    assert capfd.readouterr() == ("", "")


def test_help_and_stubs_cover_the_whole_api():
    text = pydoc.render_doc(nexorin, renderer=pydoc.plaintext)
    methods = [name for name in dir(nexorin.Network) if not name.startswith("_")]
    for name in nexorin.__all__ + methods:
        assert name in text, name
    for name in nexorin.__all__:
        assert getattr(nexorin, name).__doc__, name
    for name in methods:
        assert getattr(nexorin.Network, name).__doc__, name

    stub = ast.parse((pathlib.Path(nexorin.__file__).parent / "__init__.pyi").read_text())
    declared = {node.name for node in stub.body if isinstance(node, (ast.ClassDef, ast.FunctionDef))}
    assert set(nexorin.__all__) <= declared
    network = next(node for node in stub.body if isinstance(node, ast.ClassDef) and node.name == "Network")
    assert {node.name for node in network.body if isinstance(node, ast.FunctionDef)} >= set(methods)


@pytest.mark.parametrize("name", ["net.graphml", "net.gml", "net.mtx", "net.edges", "net.csv", "net.tsv", "net.net.gz",
                                  "net.graphml.bz2", "net.mtx.xz", "net.edges.zst"])
def test_every_format_reads_and_writes_as_the_command_line(name, tmp_path, run_cli):
    source = write(tmp_path, "source.net", EDGES_ONCE)
    assert run_cli("read", source, "-o", tmp_path / f"cli-{name}").status == 0
    nexorin.read(source).write(tmp_path / f"py-{name}")
    assert (tmp_path / f"py-{name}").read_bytes() == (tmp_path / f"cli-{name}").read_bytes()
    # Read back, the file gives what nexorin-cli read gives for it.
    assert run_cli("read", tmp_path / f"cli-{name}", "-o", tmp_path / "cli-back.net").status == 0
    back = nexorin.read(tmp_path / f"py-{name}")
    back.write(tmp_path / "py-back.net")
    assert (tmp_path / "py-back.net").read_bytes() == (tmp_path / "cli-back.net").read_bytes()
    assert back.title == f"py-{name}"
    for method, kwargs, command in [("strongly_connected_components", {"every_vertex": True}, ["scc", "--all"]),
                                    ("articulation_points", {}, ["biconnected"]),
                                    ("largest_independent_set", {}, ["mis"])]:
        lines = run_cli(command[0], tmp_path / f"cli-{name}", *command[1:]).out_lines
        assert getattr(back, method)(**kwargs) == lines


def test_format_is_chosen_or_refused_as_with_format(tmp_path, run_cli):
    path = write(tmp_path, "pairs.txt", "1 2\n2 3\n3 1\n")
    for fmt in ("edgelist", "pajek"):
        cli = run_cli("read", path, "--format", fmt, "-o", tmp_path / f"{fmt}.net")
        if cli.status == 0:
            nexorin.read(path, format=fmt).write(tmp_path / f"py-{fmt}.net")
            assert (tmp_path / f"py-{fmt}.net").read_bytes() == (tmp_path / f"{fmt}.net").read_bytes()
        else:
            with pytest.raises(ValueError) as refused:
                nexorin.read(path, format=fmt)
            assert str(refused.value) == cli.last_error
    cli = run_cli("read", path, "--format", "xls")
    assert cli.status == 2
    with pytest.raises(ValueError) as refused:
        nexorin.read(path, format="xls")
    assert str(refused.value) == cli.first_error


def test_malformed_files_of_other_formats_carry_the_command_lines_messages(tmp_path, run_cli):
    for name, text in [("bad.graphml", "<graphml><graph><node id='a'/><edge source='a' target='b'/>"),
                       ("bad.gml", "graph [ node [ id 1 ] edge [ source 1 target ] ]"),
                       ("bad.mtx", "%%MatrixMarket matrix coordinate pattern general\n3 3 1\n1 x\n")]:
        path = write(tmp_path, name, text)
        cli = run_cli("read", path)
        assert cli.status == 1
        with pytest.raises(ValueError) as refused:
            nexorin.read(path)
        assert str(refused.value) == cli.last_error
    fake = tmp_path / "fake.net.gz"
    fake.write_bytes(b"\x1f\x8b not really gzip")
    cli = run_cli("read", fake)
    with pytest.raises((ValueError, OSError)) as refused:
        nexorin.read(fake)
    assert str(refused.value) == cli.last_error
