#!/usr/bin/python3
# Writes the Pajek files other tools produce, as they produce them, and prints
# what those tools read back from them (vertex count, 1-based pairs, labels).
# Run once with Debian 12's python3-igraph (0.10.2) and python3-networkx
# (2.8.8); the files and the printed expectations are committed, and the
# tests do not need either library.
import igraph as ig
import networkx as nx

# igraph, undirected: labels ("id", one with a blank), coordinates, weights,
# a loop and a repeated edge.
g = ig.Graph([(0, 1), (1, 2), (2, 0), (2, 3), (3, 3), (0, 1)], directed=False)
g.vs["id"] = ["alpha", "beta gamma", "c", "d"]
g.vs["x"] = [0.1, 0.2, 0.3, 0.4]
g.vs["y"] = [1, 2, 3, 4]
g.es["weight"] = [1, 2.5, 3, 1, 7, 2]
g.write_pajek("igraph_weighted.net")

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

# NetworkX, undirected: weights, a label with a blank, an isolated vertex.
G = nx.Graph()
G.add_edge("a", "b", weight=2.0)
G.add_edge("b", "c d")
G.add_edge("c d", "a", weight=0.5)
G.add_node("e")
nx.write_pajek(G, "networkx_weighted.net")

# NetworkX, directed.
D = nx.DiGraph()
D.add_edge(1, 2)
D.add_edge(2, 1)
D.add_edge(3, 1, weight=0.5)
D.add_edge(3, 4)
nx.write_pajek(D, "networkx_directed.net")


def show(name, n, pairs, labels):
    print(name, n, sorted(pairs), labels)


for name in ["igraph_weighted.net", "igraph_directed.net"]:
    r = ig.Graph.Read_Pajek(name)
    show(name, r.vcount(), [(a + 1, b + 1) for a, b in r.get_edgelist()],
         r.vs["id"] if "id" in r.vs.attributes() else None)
for name in ["networkx_weighted.net", "networkx_directed.net"]:
    r = nx.read_pajek(name)
    ids = {v: int(r.nodes[v]["id"]) for v in r.nodes}
    show(name, r.number_of_nodes(), [(ids[a], ids[b]) for a, b, _ in r.edges(keys=True)],
         [v for v in sorted(r.nodes, key=lambda v: ids[v])])
