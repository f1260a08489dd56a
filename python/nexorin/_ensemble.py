"""Ensembles: one network per seed, their degree statistics combined exactly.

A seeded network is one sequential stream of draws, so one network cannot be
split without changing it; the seeds are independent, so an ensemble spreads
over as many workers as there are. Each task makes one network, counts its
degrees and returns the counts; the network is freed before the worker takes
the next seed. The counts are added up as exact integer sums and sums of
squares, which do not depend on the order the tasks finish in, and the means
and standard deviations are formed once, at the end: the result is the same,
to the bit, whatever the number of workers.
"""

import concurrent.futures
import dataclasses
import math
import operator
import os

import numpy

from . import _nexorin

# The generators by the names ensemble takes (nexorin-cli's and Python's),
# and the settings each takes besides n and m.
_MODELS = {
    "random_graph": ("random_graph", ()),
    "random": ("random_graph", ()),
    "scale_free": ("scale_free", ("preferential",)),
    "scale-free": ("scale_free", ("preferential",)),
    "biological": ("biological", ("metric", "cutoff", "radius", "evolutional")),
}


@dataclasses.dataclass(frozen=True, eq=False)
class Ensemble:
    """The degree statistics of one network per seed.

    count                   the number of networks
    degree                  0, 1, ..., the largest degree seen (int64 array)
    frequency_mean, frequency_std
                            per degree, the mean and standard deviation over the
                            networks of the number of vertices of that degree
    age_mean, age_std       per vertex (index 0 for vertex 1, the oldest), the mean
                            and standard deviation of its degree; for the growth
                            models only (scale_free, and biological with
                            evolutional=True), else None
    frequency_sum, frequency_sum_of_squares, age_sum, age_sum_of_squares
                            the exact integer sums the figures are formed from
                            (int64 arrays, or of Python ints where int64 could
                            overflow), so that ensembles can be pooled

    The standard deviations divide by count - 1 (NaN for a single network).
    """

    model: str
    settings: dict
    seeds: tuple
    count: int
    degree: numpy.ndarray
    frequency_mean: numpy.ndarray
    frequency_std: numpy.ndarray
    age_mean: "numpy.ndarray | None"
    age_std: "numpy.ndarray | None"
    frequency_sum: numpy.ndarray
    frequency_sum_of_squares: numpy.ndarray
    age_sum: "numpy.ndarray | None"
    age_sum_of_squares: "numpy.ndarray | None"

    def __repr__(self):
        settings = ", ".join(f"{key}={value!r}" for key, value in self.settings.items())
        return (f"<nexorin.Ensemble: {self.count} networks of {self.model}({settings}), "
                f"degrees 0 to {len(self.degree) - 1}>")


def _tally(model, seed, settings, with_age):
    """One task: the network of one seed, reduced to its degree counts (and its
    degrees, for the age statistics)."""
    network = getattr(_nexorin, model)(seed=seed, **settings)
    degrees = network.degrees()
    del network
    return numpy.bincount(degrees), (degrees if with_age else None)


class _Sums:
    """Exact sums and sums of squares, added up in any order."""

    def __init__(self, vertex_count, with_age, dtype):
        self.dtype = dtype
        self.count = 0
        self.frequency = numpy.zeros(0, dtype=dtype)
        self.frequency_squares = numpy.zeros(0, dtype=dtype)
        self.age = numpy.zeros(vertex_count, dtype=dtype) if with_age else None
        self.age_squares = numpy.zeros(vertex_count, dtype=dtype) if with_age else None

    def add(self, counts, degrees):
        counts = counts.astype(self.dtype)
        if len(counts) > len(self.frequency):
            grow = len(counts) - len(self.frequency)
            self.frequency = numpy.concatenate([self.frequency, numpy.zeros(grow, dtype=self.dtype)])
            self.frequency_squares = numpy.concatenate([self.frequency_squares, numpy.zeros(grow, dtype=self.dtype)])
        self.frequency[: len(counts)] += counts
        self.frequency_squares[: len(counts)] += counts * counts
        if self.age is not None:
            degrees = degrees.astype(self.dtype)
            self.age += degrees
            self.age_squares += degrees * degrees
        self.count += 1


def _mean_and_std(total, squares, count):
    """mean = total / count and std = sqrt((count * squares - total^2) / (count (count - 1))),
    each numerator exact and each quotient correctly rounded, so that equal sums
    give equal figures."""
    if count < 2:
        return _quotients(total, 1), numpy.full(len(total), math.nan)
    if total.dtype != object and len(total) > 0 and int(squares.max()) * count >= 2**53:
        total, squares = total.astype(object), squares.astype(object)
    numerator = count * squares - total * total
    return _quotients(total, count), numpy.sqrt(_quotients(numerator, count * (count - 1)))


def _quotients(values, divisor):
    """values / divisor, correctly rounded: a float64 division of exact values
    where they are below 2^53, Python's exact int / int beyond."""
    if values.dtype != object:
        return values / divisor
    return numpy.array([value / divisor for value in values.tolist()], dtype=float)


def _run_local(tasks, submit_args, workers, sums):
    executor = concurrent.futures.ProcessPoolExecutor(max_workers=workers)
    try:
        pending = set()
        tasks = iter(tasks)

        def submit_next():
            seed = next(tasks, None)
            if seed is not None:
                pending.add(executor.submit(_tally, *submit_args(seed)))

        # Two tasks a worker in flight: the workers never wait for the next
        # seed, and no more than that many results wait to be added.
        for _ in range(2 * workers):
            submit_next()
        while pending:
            done, _ = concurrent.futures.wait(pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                pending.remove(future)
                sums.add(*future.result())
                submit_next()
    except BaseException:
        # A worker busy with a large network would go on to its end; it is
        # stopped instead, as its result is not wanted.
        processes = list((getattr(executor, "_processes", None) or {}).values())
        executor.shutdown(wait=False, cancel_futures=True)
        for process in processes:
            process.terminate()
        raise
    executor.shutdown(wait=True)


def _run_dask(tasks, submit_args, client, sums):
    from distributed import as_completed

    in_flight = 2 * max(1, sum(client.nthreads().values()))
    tasks = iter(tasks)
    submitted = []

    def submit_next():
        seed = next(tasks, None)
        if seed is None:
            return None
        future = client.submit(_tally, *submit_args(seed), pure=False)
        submitted.append(future)
        return future

    first = [future for future in (submit_next() for _ in range(in_flight)) if future is not None]
    finished = as_completed(first)
    try:
        for future in finished:
            sums.add(*future.result())
            future.release()
            following = submit_next()
            if following is not None:
                finished.add(following)
    except BaseException:
        client.cancel(submitted)
        raise


def ensemble(model, seeds, *, client=None, workers=None, **settings):
    """Generates one network per seed and returns their degree statistics as an Ensemble.

    model is "random_graph", "scale_free" or "biological" (nexorin-cli's "random" and
    "scale-free" work too); settings are that generator's arguments but the seed:
    n and m, and preferential, or metric, cutoff, radius and evolutional. Every seed
    and setting is checked first, with the generator's messages (ValueError).

    By default the networks are made by worker processes on the local cores
    (concurrent.futures; workers sets their number, os.cpu_count() by default).
    Given a Dask distributed.Client, they are made on its cluster. Each worker holds
    one network at a time. The result is the same, to the bit, whatever the number
    of workers and the order they finish in, and the same as the statistics of the
    networks made one after the other in a plain loop.

    Example, on a cluster:

        from distributed import Client
        client = Client("scheduler-host:8786")
        result = nexorin.ensemble("scale_free", range(1, 1001), n=10**6, m=10, client=client)
    """
    if callable(model):
        model = getattr(model, "__name__", model)
    if model not in _MODELS:
        raise ValueError(f"unknown model {model!r}: use random_graph, scale_free or biological")
    name, own = _MODELS[model]
    missing = [key for key in ("n", "m") if key not in settings]
    if missing:
        raise TypeError(f"ensemble() of {name} needs the settings {', '.join(missing)}")
    unknown = sorted(set(settings) - {"n", "m", *own})
    if unknown:
        raise TypeError(f"{name}() takes no setting {', '.join(unknown)}")
    seeds = tuple(operator.index(seed) for seed in seeds)
    if not seeds:
        raise ValueError("ensemble() needs at least one seed")
    for seed in seeds:
        _nexorin._check_settings(name, seed=seed, **settings)
    with_age = name == "scale_free" or (name == "biological" and settings.get("evolutional", True))
    n = operator.index(settings["n"])
    # Each count and degree is below n; int64 holds every sum of squares up
    # to len(seeds) n^2 < 2^63, and Python's integers anything beyond.
    dtype = numpy.int64 if len(seeds) * n * n < 2**63 else object
    sums = _Sums(n, with_age, dtype)

    def submit_args(seed):
        return name, seed, settings, with_age

    if client is not None:
        _run_dask(seeds, submit_args, client, sums)
    else:
        workers = workers or os.cpu_count() or 1
        _run_local(seeds, submit_args, min(workers, len(seeds)), sums)

    frequency_mean, frequency_std = _mean_and_std(sums.frequency, sums.frequency_squares, sums.count)
    age_mean = age_std = None
    if with_age:
        age_mean, age_std = _mean_and_std(sums.age, sums.age_squares, sums.count)
    return Ensemble(
        model=name,
        settings=dict(settings),
        seeds=seeds,
        count=sums.count,
        degree=numpy.arange(len(sums.frequency), dtype=numpy.int64),
        frequency_mean=frequency_mean,
        frequency_std=frequency_std,
        age_mean=age_mean,
        age_std=age_std,
        frequency_sum=sums.frequency,
        frequency_sum_of_squares=sums.frequency_squares,
        age_sum=sums.age,
        age_sum_of_squares=sums.age_squares,
    )
