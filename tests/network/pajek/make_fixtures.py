#!/usr/bin/python3
# Writes the Pajek files other tools produce, as they produce them, and the
# numbers those tools read from them, into expected.tsv. Run once in this
# directory with Debian 12's python3-igraph (0.10.2) and python3-networkx
# (2.8.8); the files and expected.tsv are committed, and the tests do not
# need either library.
#
# expected.tsv holds one fact a line, tab-separated: file, key, values.
#   vertices  n                      the vertex count
#   meaning   edges | arcs           whether the pairs are undirected or arcs
#   degree    d1 ... dn              undirected: Read_Pajek(f).simplify().degree()
#   all/out/in d1 ... dn             arcs: the same with mode "all", "out", "in"
#   pairs     listed distinct loops  the pairs as listed (ecount), as simplify()
#                                    keeps them, and the distinct self-loops
#   labels    l1 ... ln              the labels (a vertex without one: empty)
# Where NetworkX reads a file too, its degrees are checked against igraph's
# here. Where igraph 0.10.2 cannot read a file, the source of the numbers is
# named beside it.
import os
import random

import igraph as ig
import networkx as nx

facts = []


def fact(name, key, values):
    facts.append("\t".join([name, key] + [str(v) for v in values]))


def record(name, g, labels=None):
    """The numbers igraph gives for graph g, read from (or written as) file name."""
    fact(name, "vertices", [g.vcount()])
    fact(name, "meaning", ["arcs" if g.is_directed() else "edges"])
    loops = len({e.source for e in g.es if e.is_loop()})
    s = g.copy().simplify()
    fact(name, "pairs", [g.ecount(), s.ecount(), loops])
    if g.is_directed():
        for mode in ["all", "out", "in"]:
            fact(name, mode, s.degree(mode=mode))
    else:
        fact(name, "degree", s.degree())
    if labels is not None:
        if any("\t" in label for label in labels):
            raise ValueError("a label with a tab")
        fact(name, "labels", labels)


def check_networkx(name, g):
    """NetworkX's degrees for the same file must be igraph's, where it reads it."""
    try:
        r = nx.read_pajek(name)
        ids = {v: int(r.nodes[v]["id"]) - 1 for v in r.nodes}
    except Exception as e:  # noqa: BLE001 - NetworkX fails in many ways
        print(f"{name}: NetworkX cannot read it ({type(e).__name__}: {e})")
        return
    s = g.copy().simplify()
    if r.is_directed() != g.is_directed() or r.number_of_nodes() != g.vcount():
        print(f"{name}: NetworkX reads it differently (directed {r.is_directed()}, {r.number_of_nodes()} nodes)")
        return
    simple = (nx.DiGraph if r.is_directed() else nx.Graph)(r)
    simple.remove_edges_from(list(nx.selfloop_edges(simple)))
    degree = [0] * g.vcount()
    for v, d in simple.degree():
        degree[ids[v]] = d
    assert degree == s.degree(), name
    print(f"{name}: NetworkX agrees")


def igraph_file(name, labels=None):
    g = ig.Graph.Read_Pajek(name)
    if labels is None and "id" in g.vs.attributes():
        labels = [label or "" for label in g.vs["id"]]
    record(name, g, labels)
    check_networkx(name, g)


def write_text(name, text):
    with open(name, "w", encoding="utf-8", newline="") as f:
        f.write(text)


# igraph, undirected: labels ("id", one with a blank), coordinates, weights,
# a loop and a repeated edge.
g = ig.Graph([(0, 1), (1, 2), (2, 0), (2, 3), (3, 3), (0, 1)], directed=False)
g.vs["id"] = ["alpha", "beta gamma", "c", "d"]
g.vs["x"] = [0.1, 0.2, 0.3, 0.4]
g.vs["y"] = [1, 2, 3, 4]
g.es["weight"] = [1, 2.5, 3, 1, 7, 2]
g.write_pajek("igraph_weighted.net")
igraph_file("igraph_weighted.net")

# igraph, directed: arcs with weights and colours, shapes and colours on vertices.
d = ig.Graph([(0, 1), (1, 0), (2, 1), (3, 3), (4, 0)], directed=True)
d.vs["id"] = ["a", "b", "c", "d", "e"]
d.vs["x"] = [0.5] * 5
d.vs["y"] = [0.25] * 5
d.vs["z"] = [1.0] * 5
d.vs["shape"] = ["box", "ellipse", "box", "box", "ellipse"]
d.vs["color"] = ["Red", "Blue", "Red", "Red", "Blue"]
d.es["weight"] = [1, 2, 3, 4, 5]
d.es["color"] = ["Blue", "Red", "Blue", "Red", "Blue"]
d.write_pajek("igraph_directed.net")
igraph_file("igraph_directed.net")

# NetworkX, undirected: weights, a label with a blank, an isolated vertex.
G = nx.Graph()
G.add_edge("a", "b", weight=2.0)
G.add_edge("b", "c d")
G.add_edge("c d", "a", weight=0.5)
G.add_node("e")
nx.write_pajek(G, "networkx_weighted.net")
igraph_file("networkx_weighted.net")

# NetworkX, directed.
D = nx.DiGraph()
D.add_edge(1, 2)
D.add_edge(2, 1)
D.add_edge(3, 1, weight=0.5)
D.add_edge(3, 4)
nx.write_pajek(D, "networkx_directed.net")
igraph_file("networkx_directed.net")

# Zachary's karate club as igraph writes it: every edge once.
ig.Graph.Famous("Zachary").write_pajek("igraph_karate.net")
igraph_file("igraph_karate.net")

# Les Miserables as NetworkX writes it: bare labels, weights, every edge once.
nx.write_pajek(nx.les_miserables_graph(), "networkx_lesmis.net")
igraph_file("networkx_lesmis.net")

# Labels with quotes, backslashes and UTF-8, as igraph writes them (\" and
# \\). igraph 0.10.2 cannot read its own \" back, so the labels are those it
# was given; NetworkX reads them so.
labels = ['David "Sniper" X', "a\\b", "Zoë Łódź", "東京", 'end\\', '"', "plain", "tab\\tnot"]
u = ig.Graph([(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 0), (0, 4), (4, 0)])
u.vs["id"] = labels
u.write_pajek("igraph_labels.net")
record("igraph_labels.net", u, labels)
read_back = nx.read_pajek("igraph_labels.net")
assert sorted(read_back.nodes) == sorted(labels), sorted(read_back.nodes)

# A directed network with repeated arcs, mutual arcs, self-loops, weights
# and UTF-8 labels, as igraph writes it.
random.seed(22)  # igraph draws from Python's random module
r = ig.Graph.Erdos_Renyi(n=40, m=120, directed=True, loops=True)
r.add_edges([(0, 1), (0, 1), (1, 0), (5, 5), (5, 5), (7, 3)])
r.vs["id"] = [f"Knoten {i} ä" for i in range(40)]
r.es["weight"] = [1 + (i % 3) for i in range(r.ecount())]
r.write_pajek("igraph_random_directed.net")
igraph_file("igraph_random_directed.net")

# A two-mode network as igraph writes it: "*Vertices 7 4".
b = ig.Graph([(0, 4), (1, 4), (2, 4), (1, 5), (3, 5), (2, 6)])
b.vs["type"] = [False] * 4 + [True] * 3
b.vs["id"] = ["a", "b", "c", "d", "e", "f", "g"]
b.write_pajek("igraph_bipartite.net")
igraph_file("igraph_bipartite.net")

# Counts on the section lines, as in igraph's own test files, with weights.
write_text(
    "counts_on_sections.net",
    "*Vertices 5\n1 \"one\"\n2 \"two\"\n3 \"three\"\n4 \"four\"\n5 \"five\"\n"
    "*Edges 6\n1 2 1\n1 3 2\n2 3 1.5\n3 4 1\n4 5 2\n4 4 1\n",
)
igraph_file("counts_on_sections.net")
write_text("counts_on_arcs.net", "*Vertices 4\n*Arcs 5\n1 2 9\n2 3\n3 1 0.5\n4 4\n1 2\n")
igraph_file("counts_on_arcs.net")

# A relation's number and name on the section line, which igraph 0.10.2
# refuses: the numbers are igraph's for the same file with a bare *Arcs line.
relation = "*Vertices 3\n1 \"a\"\n2 \"b\"\n3 \"c\"\n*Arcs :2 \"friends\"\n1 2 1\n2 3 1\n3 1 1\n1 3 1\n"
write_text("relation_header.net", relation)
write_text("relation_plain.tmp", relation.replace(' :2 "friends"', ""))
record("relation_header.net", ig.Graph.Read_Pajek("relation_plain.tmp"), ["a", "b", "c"])
os.remove("relation_plain.tmp")

# *Matrix: a non-zero entry in row i, column j is the arc i -> j (weights,
# decimals, a loop); in a two-mode network the rows are the first mode and
# the columns the second, and the pairs are edges.
write_text("matrix.net", "*Vertices 4\n*Matrix\n0 1 0 2.5\n1 0 0 0\n0 0.5 1 0\n0 0 0 0\n")
igraph_file("matrix.net")
write_text("matrix_bipartite.net", "*Vertices 5 2\n*Matrix\n1 0 1\n0 2 1\n")
igraph_file("matrix_bipartite.net")

# Both kinds of section: igraph 0.10.2 reads every pair as the last section's kind.
write_text("mixed_edges_then_arcs.net", "*Vertices 4\n*Edges\n1 2\n2 3\n*Arcs\n3 4\n4 3\n")
igraph_file("mixed_edges_then_arcs.net")
write_text("mixed_arcs_then_edges.net", "*Vertices 4\n*Arcs\n1 2\n2 3\n*Edges\n3 4\n4 3\n")
igraph_file("mixed_arcs_then_edges.net")

# Lists: a vertex and its neighbours.
write_text("arcslist.net", "*Vertices 5\n*Arcslist\n1 2 3 4\n2 1\n3 3 5\n")
igraph_file("arcslist.net")
write_text("edgeslist.net", "*Vertices 5\n*Edgeslist\n1 2 3 4\n2 1\n3 3 5\n")
igraph_file("edgeslist.net")

with open("expected.tsv", "w", encoding="utf-8", newline="\n") as f:
    f.write("\n".join(facts) + "\n")
print(f"{len(facts)} facts written to expected.tsv")
