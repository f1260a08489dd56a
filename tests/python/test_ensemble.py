"""Ensembles: the same statistics as a plain loop over the seeds, to the bit,
whatever the workers (local processes or a two-worker Dask LocalCluster) and
the order they finish in."""

import numpy
import pytest

import nexorin
from nexorin import _ensemble

SEEDS = list(range(1, 13))


def plain_loop(make, seeds, with_age):
    """The statistics from one network after the other, by NumPy on the stacked counts."""
    counts = [numpy.bincount(make(seed).degrees()) for seed in seeds]
    width = max(len(c) for c in counts)
    stacked = numpy.array([numpy.pad(c, (0, width - len(c))) for c in counts])
    ages = numpy.array([make(seed).degrees() for seed in seeds]) if with_age else None
    return stacked, ages


def same(a, b):
    """Equal to the bit: same dtype, shape and bytes."""
    return a.dtype == b.dtype and a.shape == b.shape and a.tobytes() == b.tobytes()


def assert_identical(x, y):
    assert x.count == y.count and x.seeds == y.seeds
    for name in ("degree", "frequency_mean", "frequency_std", "frequency_sum", "frequency_sum_of_squares"):
        assert same(getattr(x, name), getattr(y, name)), name
    for name in ("age_mean", "age_std", "age_sum", "age_sum_of_squares"):
        a, b = getattr(x, name), getattr(y, name)
        assert (a is None and b is None) or same(a, b), name


MODELS = [
    ("scale_free", dict(n=3000, m=3), lambda s: nexorin.scale_free(3000, 3, s), True),
    ("scale_free", dict(n=2000, m=2, preferential=False), lambda s: nexorin.scale_free(2000, 2, s, False), True),
    ("random_graph", dict(n=2000, m=2), lambda s: nexorin.random_graph(2000, 2, s), False),
    ("biological", dict(n=1000, m=3, radius=0.2), lambda s: nexorin.biological(1000, 3, s, radius=0.2), True),
    ("biological", dict(n=500, m=3, metric="3d", radius=0.5, evolutional=False),
     lambda s: nexorin.biological(500, 3, s, metric="3d", radius=0.5, evolutional=False), False),
]


@pytest.mark.parametrize("model,settings,make,with_age", MODELS, ids=[f"{m} {s}" for m, s, _, _ in MODELS])
def test_local_ensemble_is_the_plain_loop(model, settings, make, with_age):
    result = nexorin.ensemble(model, SEEDS, workers=2, **settings)
    stacked, ages = plain_loop(make, SEEDS, with_age)
    assert result.count == len(SEEDS) and result.model == model
    assert result.degree.tolist() == list(range(stacked.shape[1]))
    assert numpy.array_equal(result.frequency_sum, stacked.sum(axis=0))
    assert numpy.array_equal(result.frequency_sum_of_squares, (stacked * stacked).sum(axis=0))
    numpy.testing.assert_allclose(result.frequency_mean, stacked.mean(axis=0), rtol=1e-13)
    numpy.testing.assert_allclose(result.frequency_std, stacked.std(axis=0, ddof=1), rtol=1e-10, atol=1e-12)
    if with_age:
        assert numpy.array_equal(result.age_sum, ages.sum(axis=0))
        numpy.testing.assert_allclose(result.age_mean, ages.mean(axis=0), rtol=1e-13)
        numpy.testing.assert_allclose(result.age_std, ages.std(axis=0, ddof=1), rtol=1e-10, atol=1e-12)
    else:
        assert result.age_mean is None and result.age_std is None
    # Any number of workers and any order of the seeds gives the same bits.
    assert_identical(result, nexorin.ensemble(model, SEEDS, workers=1, **settings))
    reordered = nexorin.ensemble(model, SEEDS[::-1], workers=3, **settings)
    assert reordered.seeds == tuple(SEEDS[::-1])
    for name in ("frequency_mean", "frequency_std", "frequency_sum", "age_mean", "age_std"):
        a, b = getattr(result, name), getattr(reordered, name)
        assert (a is None and b is None) or same(a, b), name


def test_dask_cluster_of_two_workers_gives_the_local_result():
    distributed = pytest.importorskip("distributed")
    settings = dict(n=3000, m=3)
    local = nexorin.ensemble("scale_free", SEEDS, workers=2, **settings)
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None) as cluster:
        with distributed.Client(cluster) as client:
            on_cluster = nexorin.ensemble("scale_free", SEEDS, client=client, **settings)
            # A worker of two threads holds two networks at a time; same result.
            biological = nexorin.ensemble("biological", SEEDS[:6], client=client, n=800, m=3, radius=0.2)
    assert_identical(local, on_cluster)
    assert_identical(biological, nexorin.ensemble("biological", SEEDS[:6], workers=1, n=800, m=3, radius=0.2))


def test_settings_are_checked_before_any_network_is_made(run_cli):
    with pytest.raises(ValueError) as refused:
        nexorin.ensemble("scale_free", [1, 2, 0], n=100, m=2)
    assert str(refused.value) == run_cli("generate", "scale-free", "--seed", 0).first_error
    with pytest.raises(ValueError) as refused:
        nexorin.ensemble("biological", [1], n=100, m=2, radius=7)
    assert str(refused.value) == run_cli("generate", "biological", "--radius", 7).first_error
    with pytest.raises(TypeError, match="preferential"):
        nexorin.ensemble("random_graph", [1], n=100, m=2, preferential=False)
    with pytest.raises(TypeError, match="m"):
        nexorin.ensemble("random_graph", [1], n=100)
    with pytest.raises(ValueError, match="unknown model"):
        nexorin.ensemble("lattice", [1], n=100, m=2)
    with pytest.raises(ValueError, match="at least one seed"):
        nexorin.ensemble("random_graph", [], n=100, m=2)


def test_one_network_and_the_names_of_the_command_line():
    result = nexorin.ensemble("scale-free", [5], workers=1, n=200, m=2)
    net = nexorin.scale_free(200, 2, 5)
    assert result.model == "scale_free" and result.count == 1
    assert numpy.array_equal(result.frequency_mean, numpy.bincount(net.degrees()).astype(float))
    assert numpy.isnan(result.frequency_std).all()
    assert nexorin.ensemble(nexorin.random_graph, [5], workers=1, n=200, m=2).model == "random_graph"


def test_sums_beyond_int64_are_kept_exact():
    counts = [numpy.array([3, 10**9, 0]), numpy.array([5, 10**9 + 1, 2]), numpy.array([4])]
    exact = _ensemble._Sums(3, True, object)
    small = _ensemble._Sums(3, True, numpy.int64)
    for c in counts:
        exact.add(c, numpy.array([1, 2, 3], dtype=numpy.int32))
        small.add(c, numpy.array([1, 2, 3], dtype=numpy.int32))
    assert exact.frequency.tolist() == small.frequency.tolist() == [12, 2 * 10**9 + 1, 2]
    for a, b in zip(_ensemble._mean_and_std(exact.frequency, exact.frequency_squares, 3),
                    _ensemble._mean_and_std(small.frequency, small.frequency_squares, 3)):
        assert same(a, b)
    # Two networks with 2^40 and 2^40 + 1: past 2^53 the numerator is formed
    # with Python's integers, where floats would lose the difference.
    x, y = 2**40, 2**40 + 1
    mean, std = _ensemble._mean_and_std(numpy.array([x + y], dtype=numpy.int64),
                                        numpy.array([x * x + y * y], dtype=object), 2)
    assert mean.tolist() == [x + 0.5] and std.tolist() == [0.5**0.5]
