"""Shared fixtures of the Python module's tests.

CTest runs them with PYTHONPATH pointing at the build tree's package and
NEXORIN_CLI at the nexorin-cli program built beside it, which the tests hold
the module's results against.
"""

import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def cli():
    path = os.environ.get("NEXORIN_CLI")
    if not path or not os.access(path, os.X_OK):
        pytest.fail("NEXORIN_CLI must name the nexorin-cli program (ctest sets it)")
    return path


class CliRun:
    def __init__(self, completed):
        self.status = completed.returncode
        self.out = completed.stdout
        self.err = completed.stderr

    @property
    def out_lines(self):
        return self.out.decode().split("\n")[:-1]

    @property
    def first_error(self):
        return self.err.decode().split("\n")[0]

    @property
    def last_error(self):
        return self.err.decode().rstrip("\n").split("\n")[-1]


@pytest.fixture(scope="session")
def run_cli(cli):
    """Runs nexorin-cli with the arguments; returns its status, stdout and stderr."""

    def run(*args, cwd=None):
        return CliRun(subprocess.run([cli, *map(str, args)], capture_output=True, cwd=cwd, check=False))

    return run


def read_points(path):
    """The (x, y) rows of a chart file nexorin-cli wrote; its figures read back exactly."""
    rows = [line.split("\t") for line in open(path).read().splitlines()]
    return [(float(x), float(y)) for x, y in rows]


def read_table(path):
    """The degree table nexorin-cli wrote, as (vertices, degrees, labels)."""
    lines = open(path, encoding="utf-8", errors="surrogateescape").read().split("\n")
    assert lines[0] == "Vertex\tVal\tLabel"
    rows = [line.split("\t", 2) for line in lines[1:] if line]
    return [int(r[0]) for r in rows], [int(r[1]) for r in rows], [r[2] for r in rows]
