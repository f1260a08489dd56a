#!/usr/bin/python3
# Writes network files in the formats other tools produce, as they produce
# them, and what those tools read back from them, into expected.tsv. Run once
# in this directory with Debian 12's python3-igraph (0.10.2),
# python3-networkx (2.8.8) and python3-scipy (1.10.1); the files and
# expected.tsv are committed, and the tests need none of them.
#
# expected.tsv holds one fact a line, tab-separated: file, key, values.
#   vertices  n             the vertex count the tool reads
#   meaning   edges | arcs  whether the pairs are undirected or arcs
#   labels    l1 ... ln     the vertices' names as the tool reads them, in its order
#                           (empty for Matrix Market, which has none)
#   pairs     a b a b ...   every listed pair, as positions in that order
#   ordered   yes | no      whether Nexorin's vertex order is the tool's (no for
#                           an edge list of numbers that NetworkX reads in order
#                           of appearance, where Nexorin takes the numbers as given)
import bz2
import gzip
import lzma
import os
import subprocess

import igraph as ig
import networkx as nx
import scipy.io
import scipy.sparse

facts = []


def fact(name, key, values):
    values = [str(v) for v in values]
    if any("\t" in v or "\n" in v for v in values):
        raise ValueError(f"{name}: a value with a tab or line break")
    facts.append("\t".join([name, key] + values))


def record(name, directed, labels, pairs, ordered=True):
    fact(name, "vertices", [len(labels)])
    fact(name, "meaning", ["arcs" if directed else "edges"])
    fact(name, "labels", labels)
    fact(name, "pairs", [v for pair in pairs for v in pair])
    fact(name, "ordered", ["yes" if ordered else "no"])


def compress(name, data):
    """Writes data (bytes) to name, compressed as its suffix says."""
    if name.endswith(".gz"):
        data = gzip.compress(data, mtime=0)
    elif name.endswith(".bz2"):
        data = bz2.compress(data)
    elif name.endswith(".xz"):
        data = lzma.compress(data)
    elif name.endswith(".zst"):
        data = subprocess.run(["zstd", "-q", "-c"], input=data, check=True, capture_output=True).stdout
    with open(name, "wb") as f:
        f.write(data)


def write_compressed(name, write):
    """Lets write(plain_name) make the file, then compresses it under name."""
    plain = name.rsplit(".", 1)[0] + ".plain"
    write(plain)
    with open(plain, "rb") as f:
        data = f.read()
    os.remove(plain)
    compress(name, data)


def decompressed(name):
    with open(name, "rb") as f:
        data = f.read()
    if name.endswith(".gz"):
        return gzip.decompress(data)
    if name.endswith(".bz2"):
        return bz2.decompress(data)
    if name.endswith(".xz"):
        return lzma.decompress(data)
    if name.endswith(".zst"):
        return subprocess.run(["zstd", "-q", "-d", "-c"], input=data, check=True, capture_output=True).stdout
    return data


def plain_copy(name):
    """A decompressed copy for the tools that cannot read compressed files."""
    plain = "tmp-" + name.replace("/", "_") + ".plain"
    with open(plain, "wb") as f:
        f.write(decompressed(name))
    return plain


def igraph_read(name, reader, **args):
    plain = plain_copy(name)
    g = reader(plain, **args)
    os.remove(plain)
    if "name" in g.vs.attributes():
        labels = g.vs["name"]
    elif "label" in g.vs.attributes():
        labels = g.vs["label"]
    elif "id" in g.vs.attributes():
        labels = [str(i) if not isinstance(i, float) else str(int(i)) for i in g.vs["id"]]
    else:
        labels = [str(v) for v in range(g.vcount())]
    return g.is_directed(), labels, g.get_edgelist()


def networkx_record(name, G, ordered=True, labelled=True):
    """What NetworkX read back as G: its nodes in order, its edges. A format
    without labels (Matrix Market) records empty ones."""
    nodes = list(G.nodes)
    position = {v: k for k, v in enumerate(nodes)}
    labels = [str(G.nodes[v].get("label", v)) if labelled else "" for v in nodes]
    pairs = [(position[a], position[b]) for a, b in G.edges()]
    record(name, G.is_directed(), labels, pairs, ordered)


# --- python3-igraph -----------------------------------------------------------

# Zachary's karate club as an edge list: vertex numbers from 0, no names.
karate = ig.Graph.Famous("Zachary")
karate.write_edgelist("igraph_karate.edges")
d, labels, pairs = igraph_read("igraph_karate.edges", ig.Graph.Read_Edgelist, directed=False)
record("igraph_karate.edges", d, labels, pairs)

# A directed network with a loop and a repeated arc, gzip-compressed. The
# edge list says nothing about direction, so it is read as undirected.
arcs = ig.Graph([(0, 1), (1, 2), (2, 0), (3, 3), (1, 2), (4, 0), (2, 1)], directed=True)
write_compressed("igraph_arcs.edges.gz", arcs.write_edgelist)
d, labels, pairs = igraph_read("igraph_arcs.edges.gz", ig.Graph.Read_Edgelist, directed=False)
record("igraph_arcs.edges.gz", d, labels, pairs)

utf8 = ["Zoë", "東京", 'a "q" & b', "Łódź", "<tag>", "plain", "e\u0301", "😀"]

u = ig.Graph([(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 0), (0, 4), (0, 1), (6, 6)])
u.vs["name"] = utf8
u.write_graphml("igraph_labels.graphml")
record("igraph_labels.graphml", *igraph_read("igraph_labels.graphml", ig.Graph.Read_GraphML))

r = ig.Graph.Erdos_Renyi(n=30, m=70, directed=True, loops=True)
write_compressed("igraph_directed.graphml.bz2", r.write_graphml)
record("igraph_directed.graphml.bz2", *igraph_read("igraph_directed.graphml.bz2", ig.Graph.Read_GraphML))

dl = ig.Graph([(0, 1), (1, 0), (2, 1), (3, 3), (4, 0), (5, 7), (7, 6)], directed=True)
dl.vs["name"] = utf8
dl.write_gml("igraph_labels.gml")
record("igraph_labels.gml", *igraph_read("igraph_labels.gml", ig.Graph.Read_GML))

write_compressed("igraph_karate.gml.xz", karate.write_gml)
record("igraph_karate.gml.xz", *igraph_read("igraph_karate.gml.xz", ig.Graph.Read_GML))

# --- NetworkX -----------------------------------------------------------------

named = nx.Graph()
for a, b, w in [("Zoë", "東京", 1.5), ("東京", "Łódź", 2), ("Łódź", "Zoë", 0.25), ("plain", "Zoë", 1), ("😀", "plain", 3)]:
    named.add_edge(a, b, weight=w)

# The default data=True writes each edge's attributes as a dict after it.
nx.write_edgelist(named, "networkx_names.edges")
networkx_record("networkx_names.edges", nx.read_edgelist("networkx_names.edges"))

nx.write_edgelist(named, "networkx_names.csv", delimiter=",", data=["weight"])
networkx_record("networkx_names.csv", nx.read_edgelist("networkx_names.csv", delimiter=",", data=[("weight", float)]))

# Whole-number names from 1, tab-separated, zstd: NetworkX reads the names in
# order of appearance, Nexorin the numbers as given.
ints = nx.relabel_nodes(nx.les_miserables_graph(), {v: k + 1 for k, v in enumerate(nx.les_miserables_graph())})
write_compressed("networkx_ints.tsv.zst", lambda p: nx.write_edgelist(ints, p, delimiter="\t", data=False))
plain = plain_copy("networkx_ints.tsv.zst")
networkx_record("networkx_ints.tsv.zst", nx.read_edgelist(plain, delimiter="\t"), ordered=False)
os.remove(plain)

digraph = nx.DiGraph()
for a, b in [("Zoë", "東京"), ("東京", "Zoë"), ("東京", 'a "q" & b'), ("<tag>", "<tag>"), ("e\u0301", "Zoë")]:
    digraph.add_edge(a, b)
digraph.add_node("😀")
nx.write_graphml(digraph, "networkx_directed.graphml")
networkx_record("networkx_directed.graphml", nx.read_graphml("networkx_directed.graphml"))

# Node ids that are numbers, and a "label" attribute that is a vertex's label.
club = nx.karate_club_graph()
for v in club:
    club.nodes[v]["label"] = f"member {v}"
nx.write_graphml(club, "networkx_karate.graphml.gz")
networkx_record("networkx_karate.graphml.gz", nx.read_graphml("networkx_karate.graphml.gz"))

# NetworkX writes anything beyond ASCII as &#...; references.
nx.write_gml(digraph, "networkx_directed.gml.bz2")
networkx_record("networkx_directed.gml.bz2", nx.read_gml("networkx_directed.gml.bz2"))

nx.write_gml(nx.les_miserables_graph(), "networkx_lesmis.gml")
networkx_record("networkx_lesmis.gml", nx.read_gml("networkx_lesmis.gml"))

# --- Matrix Market, as scipy writes it (NetworkX reads it through scipy) ---------

sym = nx.to_scipy_sparse_array(nx.petersen_graph(), format="coo")
scipy.io.mmwrite("scipy_petersen.mtx", scipy.sparse.tril(sym), symmetry="symmetric", field="pattern")
networkx_record("scipy_petersen.mtx", nx.from_scipy_sparse_array(scipy.io.mmread("scipy_petersen.mtx")),
                labelled=False)

gen = nx.gnm_random_graph(25, 60, seed=23, directed=True)
matrix = nx.to_scipy_sparse_array(gen, weight=None, format="coo").astype(float) * 2.5


def write_matrix(path):
    # A file object, as scipy adds ".mtx" to a name without it.
    with open(path, "wb") as f:
        scipy.io.mmwrite(f, matrix, field="real")


write_compressed("scipy_directed.mtx.gz", write_matrix)
plain = plain_copy("scipy_directed.mtx.gz")
# The ".plain" name would make scipy look for ".mtx"; it reads a file object.
with open(plain, "rb") as f:
    read_back = nx.from_scipy_sparse_array(scipy.io.mmread(f), create_using=nx.DiGraph)
os.remove(plain)
networkx_record("scipy_directed.mtx.gz", read_back, labelled=False)

# --- As the public collections ship them ----------------------------------------

# SNAP: "#" comments that say the kind, tab-separated numbers from 0 with gaps.
snap = "# Directed graph (each unordered pair of nodes is saved once): example.txt\n" \
       "# Nodes: 6 Edges: 7\n# FromNodeId\tToNodeId\n0\t1\n0\t5\n1\t2\n2\t0\n5\t7\n7\t5\n3\t3\n"
with open("snap_directed.txt", "w", encoding="utf-8", newline="") as f:
    f.write(snap)
stripped = "".join(line for line in snap.splitlines(True) if not line.startswith("#"))
with open("tmp-snap.plain", "w") as f:
    f.write(stripped)
d, labels, pairs = igraph_read("tmp-snap.plain", ig.Graph.Read_Edgelist, directed=True)
os.remove("tmp-snap.plain")
record("snap_directed.txt", d, labels, pairs)

# KONECT: "%" comments, the first saying "asym" (directed), numbers from 1, a
# weight and a time after each pair, CR LF line ends.
konect = "% asym positive\r\n% 6 4 4\r\n1 2 1 946684800\r\n2 4 3 946684801\r\n4 1 1 946684802\r\n4 2 2 946684803\r\n" \
         "1 2 1 946684804\r\n"
with open("konect_asym.tsv", "w", encoding="utf-8", newline="") as f:
    f.write(konect)
read_back = nx.read_edgelist("konect_asym.tsv", comments="%", create_using=nx.MultiDiGraph, data=False)
nodes = [str(v) for v in range(1, 5)]  # the numbers as given: 1 .. 4
record("konect_asym.tsv", True, nodes, [(nodes.index(a), nodes.index(b)) for a, b, _ in read_back.edges(keys=True)],
       ordered=True)

# A CSV with a header row, as pandas writes NetworkX's to_pandas_edgelist.
csv = "source,target,weight\nalice,bob,1\nbob,carol,2\ncarol,alice,1\ndave,alice,5\n"
with open("header.csv", "w", encoding="utf-8", newline="") as f:
    f.write(csv)
networkx_record("header.csv", nx.read_edgelist(
    (line for line in csv.splitlines()[1:]), delimiter=",", data=[("weight", float)]))

with open("expected.tsv", "w", encoding="utf-8", newline="") as f:
    f.write("\n".join(facts) + "\n")
print(f"{len(facts)} facts")
