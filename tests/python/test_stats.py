"""Degree table, charts and fit of networks read from files: the numbers of
nexorin-cli stats, for every kind of degree and smoothing width."""

import pytest

import nexorin
from conftest import read_points, read_table

FILES = {
    "star.net": "*Vertices 12\n*Edges\n" + "".join(f"1 {k}\n" for k in range(2, 13)) + "2 3\n3 2\n4 4\n",
    "arcs.net": "*Vertices 6\n*Arcs\n1 2\n2 3\n3 1\n4 1\n5 1\n6 1\n1 6\n6 6\n",
    "lists.net": "*Vertices 7\n*Edgeslist\n1 2 3 4\n5 6 7 1\n*Arcslist\n2 3\n",
}


@pytest.mark.parametrize("name", sorted(FILES))
@pytest.mark.parametrize("kind", ["all", "out", "in"])
@pytest.mark.parametrize("smooth", [0, 1, 3, 100])
def test_stats_numbers_of_files(name, kind, smooth, tmp_path, run_cli):
    path = tmp_path / name
    path.write_text(FILES[name])
    cli = run_cli("stats", path, "--degree", kind, "--smooth", smooth, "--table", tmp_path / "t.tsv",
                  "--degree-chart", tmp_path / "d.tsv", "--age-chart", tmp_path / "a.tsv")
    assert cli.status == 0, cli.err
    net = nexorin.read(path)
    vertices, degrees, labels = read_table(tmp_path / "t.tsv")
    table = net.degree_table(kind)
    assert (table.vertex.tolist(), table.degree.tolist(), table.label) == (vertices, degrees, labels)
    assert net.degree_chart(smooth, kind).tolist() == [list(p) for p in read_points(tmp_path / "d.tsv")]
    assert net.age_chart(smoothing=smooth, kind=kind).tolist() == [list(p) for p in read_points(tmp_path / "a.tsv")]


def test_fit_is_the_command_lines_and_its_refusal_too(tmp_path, run_cli):
    net = nexorin.scale_free(5000, 3, 4)
    net.write(tmp_path / "sf.net")
    cli = run_cli("stats", tmp_path / "sf.net", "--fit")
    fit = net.fit_power_law()
    assert str(fit) + "\n" == cli.out.decode()
    header, row = cli.out.decode().split("\n")[:2]
    figures = dict(zip(header.split("\t"), row.split("\t")))
    assert (fit.alpha, fit.alpha_error, fit.xmin, fit.n_tail, fit.ks) == (
        float(figures["alpha"]), float(figures["alpha_error"]), int(figures["xmin"]), int(figures["n_tail"]),
        float(figures["ks"]))
    assert repr(fit).startswith("PowerLawFit(alpha=" + figures["alpha"] + ", ")

    for text in ("*Vertices 5\n*Edges\n1 2\n", FILES["lists.net"]):
        (tmp_path / "small.net").write_text(text)
        cli = run_cli("stats", tmp_path / "small.net", "--fit")
        assert cli.status == 1
        with pytest.raises(ValueError) as impossible:
            nexorin.read(tmp_path / "small.net").fit_power_law()
        assert str(impossible.value) == cli.last_error


def test_refused_smoothing_and_kind_have_the_command_lines_messages(tmp_path, run_cli):
    (tmp_path / "star.net").write_text(FILES["star.net"])
    net = nexorin.read(tmp_path / "star.net")
    for smooth in (-1, 101):
        cli = run_cli("stats", tmp_path / "star.net", "--smooth", smooth)
        for chart in (net.degree_chart, net.age_chart):
            with pytest.raises(ValueError) as refused:
                chart(smooth)
            assert str(refused.value) == cli.first_error
    cli = run_cli("stats", tmp_path / "star.net", "--degree", "both")
    for call in (net.degrees, net.degree_table, net.fit_power_law, lambda kind: net.degree_chart(3, kind)):
        with pytest.raises(ValueError) as refused:
            call("both")
        assert str(refused.value) == cli.first_error == "--degree: both not in {out,in,all}"
