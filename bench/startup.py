#!/usr/bin/env python3
"""Start-up, idle and sign-in benchmark of the real client against the stand-in.

Launches build/default/qorvandel N times headless and N times in a window on a virtual X display
(when Xvfb is installed), each time signing in with a ready account, and prints the median and the
range of:
  launch -> first frame        the first frame shown (headless: drawn)
  launch -> loading screen     the first frame with the loading screen
  launch -> stable sign-in     the last frame of the sign-in form before nothing changes any more
  tap -> home shown            the sign-in tap to the first frame with the home screen
  resident memory and threads  at the idle sign-in form and at the idle home screen
  wake-ups and CPU             per second over 10 s idle at the sign-in form and at the home screen

The client writes its moments to the file named by QOR_MILESTONES ("NAME MONOTONIC_NS" lines);
this script compares them with the CLOCK_MONOTONIC time at which it started the program.
Usage: bench/startup.py [--runs N] [--build DIR] [--port PORT] [--no-window] [--no-headless]
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IDLE_SECONDS = 10.0
SETTLE_GAP_NS = 400_000_000

SCRIPT = """wait *.signinBtn 30000
sleep 12500
tap *.userEmailInput.inputContent
type warrior@qorvandel.test
tap *.passwordInput.inputContent
type qorvandel
tap *.signinBtn
wait *.homeScreen 15000
sleep 14500
quit
"""


def read_marks(path):
    marks = []
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2 and parts[1].isdigit():
                    marks.append((parts[0], int(parts[1])))
    except FileNotFoundError:
        pass
    return marks


def first(marks, name, after=0):
    for n, t in marks:
        if n == name and t >= after:
            return t
    return None


def settled(marks, after):
    """The last frame at or after `after` that no other frame follows within SETTLE_GAP_NS."""
    frames = [t for n, t in marks if n == "frame" and t >= after]
    for i, t in enumerate(frames):
        if i + 1 == len(frames) or frames[i + 1] - t >= SETTLE_GAP_NS:
            return t
    return None


def task_figures(pid):
    """(cpu ns over all threads, context switches over all threads, of the main thread, threads)."""
    cpu = switches = main = threads = 0
    base = f"/proc/{pid}/task"
    for tid in os.listdir(base):
        try:
            with open(f"{base}/{tid}/schedstat") as f:
                cpu += int(f.read().split()[0])
            with open(f"{base}/{tid}/status") as f:
                text = f.read()
        except (FileNotFoundError, ProcessLookupError):
            continue
        n = sum(int(v) for v in re.findall(r"ctxt_switches:\s+(\d+)", text))
        switches += n
        threads += 1
        if tid == str(pid):
            main = n
    return cpu, switches, main, threads


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        m = re.search(r"VmRSS:\s+(\d+) kB", f.read())
    return int(m.group(1)) / 1024 if m else float("nan")


def sample_idle(pid):
    c0, s0, m0, _ = task_figures(pid)
    t0 = time.monotonic_ns()
    time.sleep(IDLE_SECONDS)
    c1, s1, m1, threads = task_figures(pid)
    secs = (time.monotonic_ns() - t0) / 1e9
    return {
        "rss": rss_mb(pid),
        "threads": threads,
        "wakeups": (s1 - s0) / secs,
        "mainWakeups": (m1 - m0) / secs,
        "cpu": (c1 - c0) / (secs * 1e9) * 100,
    }


def wait_for(pred, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        v = pred()
        if v:
            return v
        time.sleep(0.02)
    return None


def one_run(client, gamepath, env, headless, work):
    marks_file = os.path.join(work, "marks.txt")
    script = os.path.join(work, "bench.script")
    with open(script, "w") as f:
        f.write(SCRIPT)
    if os.path.exists(marks_file):
        os.remove(marks_file)
    data = tempfile.mkdtemp(dir=work, prefix="data-")
    env = dict(env, QOR_MILESTONES=marks_file, QOR_DATA_DIR=data)
    args = [client, "--gamepath", gamepath, "--script", script] + (["--headless"] if headless else [])
    log = open(os.path.join(work, "client.log"), "w")
    launch = time.monotonic_ns()
    proc = subprocess.Popen(args, env=env, stdout=log, stderr=subprocess.STDOUT)
    out = {}
    try:
        form = wait_for(lambda: first(read_marks(marks_file), "signInForm"), 30)
        if not form:
            raise RuntimeError("the sign-in form never came (see %s)" % log.name)
        # Settled once no frame came for the gap.
        time.sleep(0.7)
        marks = read_marks(marks_file)
        out["firstFrame"] = (first(marks, "frame") - launch) / 1e6
        loading = first(marks, "loadingScreen")
        shown = first(marks, "frame", loading) if loading else None
        out["loadingShown"] = (shown - launch) / 1e6 if shown else float("nan")
        out["stableForm"] = (settled(marks, form) - launch) / 1e6
        signin = sample_idle(proc.pid)
        out.update({"signin." + k: v for k, v in signin.items()})
        tap = wait_for(lambda: first(read_marks(marks_file), "click:signinBtn"), 10)
        home = wait_for(lambda: first(read_marks(marks_file), "homeShown"), 15)
        if not tap or not home:
            raise RuntimeError("the sign-in did not reach the home screen (see %s)" % log.name)
        time.sleep(2.5)
        marks = read_marks(marks_file)
        shown = first(marks, "frame", home)
        out["tapToHome"] = (shown - tap) / 1e6 if shown else float("nan")
        out["tapToHomePlaced"] = (home - tap) / 1e6
        homeIdle = sample_idle(proc.pid)
        out.update({"home." + k: v for k, v in homeIdle.items()})
    finally:
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        log.close()
    return out


ROWS = [
    ("firstFrame", "launch -> first frame", "ms"),
    ("loadingShown", "launch -> loading screen shown", "ms"),
    ("stableForm", "launch -> stable sign-in form", "ms"),
    ("tapToHomePlaced", "sign-in tap -> home screen placed", "ms"),
    ("tapToHome", "sign-in tap -> home shown", "ms"),
    ("signin.rss", "resident memory, idle sign-in form", "MB"),
    ("signin.threads", "threads, idle sign-in form", ""),
    ("signin.wakeups", "wake-ups/s, idle sign-in form (all threads)", ""),
    ("signin.mainWakeups", "wake-ups/s, idle sign-in form (main thread)", ""),
    ("signin.cpu", "CPU % of a core, idle sign-in form", "%"),
    ("home.rss", "resident memory, idle home screen", "MB"),
    ("home.threads", "threads, idle home screen", ""),
    ("home.wakeups", "wake-ups/s, idle home screen (all threads)", ""),
    ("home.mainWakeups", "wake-ups/s, idle home screen (main thread)", ""),
    ("home.cpu", "CPU % of a core, idle home screen", "%"),
]


def print_table(title, runs):
    print(f"\n{title} ({len(runs)} runs)")
    print(f"  {'measure':<46} {'median':>9} {'min':>9} {'max':>9}")
    for key, label, unit in ROWS:
        values = [r[key] for r in runs if key in r]
        if not values:
            continue
        fmt = "{:9.1f}" if unit != "%" else "{:9.2f}"
        cells = " ".join(fmt.format(v) for v in (statistics.median(values), min(values), max(values)))
        print(f"  {label + (' (' + unit + ')' if unit else ''):<46} {cells}")


def start_xvfb():
    if not shutil.which("Xvfb"):
        return None, None
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            break
        number += chunk
    os.close(r)
    if not number.strip():
        proc.kill()
        return None, None
    return proc, ":" + number.decode().strip()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "default"))
    ap.add_argument("--port", type=int, default=int(os.environ.get("QOR_STANDIN_PORT", "47813")))
    ap.add_argument("--no-window", action="store_true")
    ap.add_argument("--no-headless", action="store_true")
    opts = ap.parse_args()

    client = os.path.join(opts.build, "qorvandel")
    standin = os.path.join(opts.build, "qor-standin")
    work = tempfile.mkdtemp(prefix="qor-bench-startup-")
    assets = os.path.join(work, "assets")
    shutil.copytree(os.path.join(ROOT, "assets"), assets)
    init = os.path.join(assets, "init.xml")
    with open(init) as f:
        text = f.read().replace("127.0.0.1:47800", f"127.0.0.1:{opts.port}")
    with open(init, "w") as f:
        f.write(text)

    standin_log = open(os.path.join(work, "standin.log"), "w")
    server = subprocess.Popen([standin, "--port", str(opts.port), "--init", init], stdout=standin_log,
                              stderr=subprocess.STDOUT)
    xvfb = None
    try:
        if not wait_for(lambda: "listening" in open(standin_log.name).read(), 10):
            sys.exit("bench: the stand-in did not start (see %s)" % standin_log.name)
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        modes = []
        if not opts.no_headless:
            modes.append(("headless", True, env))
        if not opts.no_window:
            xvfb, display = start_xvfb()
            if display:
                modes.append(("window on Xvfb " + display, False, dict(env, DISPLAY=display)))
            else:
                print("bench: Xvfb is not installed (scripts/setup installs it); window runs skipped")
        for title, headless, menv in modes:
            runs = []
            for i in range(opts.runs):
                runs.append(one_run(client, assets, menv, headless, work))
                print(f"bench: {title} run {i + 1}/{opts.runs} done", file=sys.stderr)
            print_table(title, runs)
    finally:
        server.terminate()
        server.wait()
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        standin_log.close()
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
