"""Networks as python3-igraph and NetworkX graphs, for the packages that are installed."""


def to_igraph(self):
    """The network as an igraph.Graph (python3-igraph): the same vertices, numbered
    from 0, each edge of edges() once, directed for a network of arcs, and the
    labels as the vertex attribute "name". Raises ImportError without igraph."""
    import igraph

    graph = igraph.Graph(n=self.vertex_count, edges=self.edges(), directed=self.directed)
    graph.vs["name"] = self.labels()
    return graph


def to_networkx(self):
    """The network as a networkx.Graph (networkx.DiGraph for a network of arcs):
    vertices 0 .. vertex_count - 1 with their labels as the node attribute
    "label", and each edge of edges() once. Raises ImportError without NetworkX."""
    import networkx

    graph = networkx.DiGraph() if self.directed else networkx.Graph()
    graph.add_nodes_from((v, {"label": label}) for v, label in enumerate(self.labels()))
    graph.add_edges_from(self.edges().tolist())
    return graph
