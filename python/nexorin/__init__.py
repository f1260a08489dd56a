"""Nexorin for Python: seeded network models, their degree statistics and four
classic algorithms, on the same core as the Nexorin window and nexorin-cli.

Networks
    random_graph(n, m, seed)                      uniform random graph
    scale_free(n, m, seed, preferential=True)     growth with or without preferential attachment
    biological(n, m, seed, metric="2d", cutoff="uniform", radius=1.0, evolutional=True)
    read(path, format=None)                       a network file (Pajek, edge list, Matrix Market,
                                                  GraphML, GML, compressed or not), as
                                                  nexorin-cli read reads it

    Each gives the same network, bit for bit, as nexorin-cli generate (and the
    window) for the same settings, and refuses the settings nexorin-cli refuses
    with its message, as ValueError.

A Network
    vertex_count, directed, title
    edges()          int32 array (k, 2), every undirected edge once
    degrees()        int32 array, the degree table's "Val" column
    labels()         list of str
    degree_table(), degree_chart(smoothing=3), age_chart(smoothing=3), fit_power_law()
                     the numbers of nexorin-cli stats, --table, --degree-chart,
                     --age-chart and --fit
    strongly_connected_components(), articulation_points(), largest_independent_set()
                     the lines nexorin-cli scc, biconnected and mis print
    write(path)      a network file, as nexorin-cli read -o writes it
    to_igraph(), to_networkx()

Also
    two_satisfiability(clauses)                   the lines nexorin-cli 2sat prints
    ensemble(model, seeds, **settings)            one network per seed, on the local
                                                  cores or a Dask cluster: mean and
                                                  standard deviation of the degree
                                                  distribution and of degree against age

Long calls release the GIL and stop on Ctrl-C with KeyboardInterrupt. The
module never prints: the lines nexorin-cli would print on standard error go to
the logger "nexorin" at level INFO.

Example:

    import nexorin
    net = nexorin.scale_free(10**5, 3, seed=7)
    points = net.degree_chart(smoothing=0)     # degree, count of vertices
    fit = net.fit_power_law()
    print(fit.alpha, fit.xmin)
"""

from ._nexorin import (
    DegreeTable,
    InputError,
    Network,
    PowerLawFit,
    __version__,
    biological,
    random_graph,
    read,
    scale_free,
    two_satisfiability,
)
from ._convert import to_igraph, to_networkx
from ._ensemble import Ensemble, ensemble

Network.to_igraph = to_igraph
Network.to_networkx = to_networkx

__all__ = [
    "Network",
    "DegreeTable",
    "PowerLawFit",
    "Ensemble",
    "InputError",
    "random_graph",
    "scale_free",
    "biological",
    "read",
    "two_satisfiability",
    "ensemble",
]

# Everything the package offers is documented as nexorin's own.
for _name in __all__:
    try:
        globals()[_name].__module__ = __name__
    except (AttributeError, TypeError):
        pass
del _name
