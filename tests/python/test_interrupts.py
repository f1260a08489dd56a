"""Long calls release the GIL and stop on Ctrl-C with KeyboardInterrupt: the work
itself stops (through the core's cancellation flag), it is not left running."""

import _thread
import signal
import subprocess
import sys
import threading
import time

import pytest

import nexorin

# Calls that would run for minutes or more.
LONG_CALLS = {
    "biological": lambda: nexorin.biological(10**6, 10, 1, radius=4),
    "biological all at once": lambda: nexorin.biological(10**6, 10, 1, cutoff="linear", radius=4, evolutional=False),
    "largest independent set": lambda net=nexorin.random_graph(1000, 3, 1): net.largest_independent_set(),
}


@pytest.mark.parametrize("name", sorted(LONG_CALLS))
def test_ctrl_c_stops_a_long_call(name):
    call = LONG_CALLS[name]
    timer = threading.Timer(0.3, _thread.interrupt_main)
    started = time.monotonic()
    timer.start()
    with pytest.raises(KeyboardInterrupt):
        call()
    # Far from the minutes the call would take: the interrupt ended it.
    assert time.monotonic() - started < 20
    timer.join()


def test_ctrl_c_during_a_write_keeps_the_old_file(tmp_path):
    net = nexorin.random_graph(10**6, 4, 1)  # a 136 MB file, written in pieces of a megabyte
    target = tmp_path / "net.net"
    target.write_text("old")
    timer = threading.Timer(0.1, _thread.interrupt_main)
    timer.start()
    with pytest.raises(KeyboardInterrupt):
        net.write(target)
    timer.join()
    assert target.read_text() == "old"
    assert [p.name for p in tmp_path.iterdir()] == ["net.net"]


def test_ctrl_c_in_a_real_process_ends_the_generator_and_the_process():
    script = ("import nexorin, sys\n"
              "print('started', flush=True)\n"
              "try:\n"
              "    nexorin.biological(10**6, 10, 1, radius=4)\n"
              "except KeyboardInterrupt:\n"
              "    print('interrupted', flush=True)\n")
    child = subprocess.Popen([sys.executable, "-c", script], stdout=subprocess.PIPE, text=True)
    assert child.stdout.readline() == "started\n"
    time.sleep(0.3)
    child.send_signal(signal.SIGINT)
    out, _ = child.communicate(timeout=60)
    assert out == "interrupted\n" and child.returncode == 0


def test_ctrl_c_stops_an_ensemble_and_its_workers():
    # The pool's own thread reaps its workers too, so is_alive() on them races
    # with it; a worker has stopped once its process is gone or a zombie.
    script = ("import multiprocessing, nexorin, os, time\n"
              "def running(pid, seconds=10):\n"
              "    deadline = time.monotonic() + seconds\n"
              "    while time.monotonic() < deadline:\n"
              "        try:\n"
              "            with open(f'/proc/{pid}/stat') as stat:\n"
              "                if stat.read().rsplit(')', 1)[1].split()[0] in 'ZX':\n"
              "                    return False\n"
              "        except FileNotFoundError:\n"
              "            return False\n"
              "        time.sleep(0.05)\n"
              "    return True\n"
              "print('started', flush=True)\n"
              "try:\n"
              "    nexorin.ensemble('biological', range(1, 9), n=10**6, m=10, radius=4, workers=2)\n"
              "except KeyboardInterrupt:\n"
              "    pids = [w.pid for w in multiprocessing.active_children()]\n"
              "    print('interrupted', sum(running(pid) for pid in pids), 'running', flush=True)\n")
    child = subprocess.Popen([sys.executable, "-c", script], stdout=subprocess.PIPE, text=True)
    assert child.stdout.readline() == "started\n"
    time.sleep(1)
    child.send_signal(signal.SIGINT)  # to the parent alone: it stops its workers itself
    out, _ = child.communicate(timeout=60)
    assert out == "interrupted 0 running\n" and child.returncode == 0


def test_other_threads_run_during_a_long_call():
    counts = []

    def count():
        while not done.is_set():
            counts.append(1)
            time.sleep(0)

    done = threading.Event()
    counter = threading.Thread(target=count)
    counter.start()
    try:
        before = len(counts)
        nexorin.biological(20000, 6, 1, radius=4)
        during = len(counts) - before
    finally:
        done.set()
        counter.join()
    # With the GIL held, the counter would not have run at all during the call.
    assert during > 100


def test_calls_off_the_main_thread_complete():
    results = []
    threads = [threading.Thread(target=lambda s=s: results.append(nexorin.scale_free(2000, 3, s).edges().shape))
               for s in (1, 2, 3)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert sorted(results) == sorted(nexorin.scale_free(2000, 3, s).edges().shape for s in (1, 2, 3))
