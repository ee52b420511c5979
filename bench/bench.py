#!/usr/bin/env python3
"""Benchmark of quorvel builds against a plain copy of what they produce.

For each page count P it makes a seeded synthetic project (genproject.py),
then, N times and interleaved across all P (so every P sees the same machine
load): a first build (src absent), a rebuild with nothing changed, a rebuild
after one page changed, and `cp -r` of the produced src. It prints the
medians, their ratios to `cp -r`, the bytes in and out and the peak memory.
A stress row builds one page of many components, under a timeout.

Everything happens in a temporary folder; see bench/README.md.
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import genproject  # noqa: E402

KINDS = ["first", "nochange", "onepage", "cp"]


# GNU time runs the command in a child of its own, a small process, so the
# peak it reports is the command's. The fallback, wait4 on our own child,
# also counts this script's memory: a child forked from Python inherits
# Python's peak resident size through exec, so that figure is an upper bound.
GNU_TIME = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None


def run_timed(cmd, timeout=None, memfile=None):
    """Runs cmd; returns (seconds, peak RSS in bytes, exit status or None on
    timeout)."""
    if GNU_TIME and memfile:
        cmd = [GNU_TIME, "-f", "%M", "-o", memfile] + cmd
    start = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL, start_new_session=True)
    fired = threading.Event()

    def kill():
        fired.set()
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    timer = threading.Timer(timeout, kill) if timeout else None
    if timer:
        timer.start()
    _, status, ru = os.wait4(p.pid, 0)
    elapsed = time.perf_counter() - start
    if timer:
        timer.cancel()
    p.returncode = os.waitstatus_to_exitcode(status)
    peak = ru.ru_maxrss * (1 if sys.platform == "darwin" else 1024)
    if GNU_TIME and memfile and not fired.is_set():
        with open(memfile) as f:
            peak = int(f.read().split()[-1]) * 1024
    return elapsed, peak, (None if fired.is_set() else p.returncode)


def tree_bytes(path):
    total = 0
    for root, _, files in os.walk(path):
        for f in files:
            total += os.path.getsize(os.path.join(root, f))
    return total


class Case:
    """One project of P pages in its own folder."""

    def __init__(self, work, pages, a):
        self.pages = pages
        self.dir = os.path.join(work, "p%d" % pages)
        os.makedirs(self.dir)
        self.qvl = os.path.join(self.dir, "app.qvl")
        self.src = os.path.join(self.dir, "src")
        self.copy = os.path.join(work, "copy-p%d" % pages)
        self.memfile = os.path.join(work, "peak-p%d" % pages)
        self.doc = genproject.make_project(pages, a.components, a.seed + pages,
                                           a.types, a.depth, a.image_side)
        self.indent = a.indent
        self.components = a.components
        genproject.dump(self.doc, self.qvl, self.indent)
        self.in_bytes = os.path.getsize(self.qvl)
        self.out_bytes = 0
        self.edits = 0
        self.times = {k: [] for k in KINDS}
        self.peak = 0

    def change_one_page(self):
        """Rewrites the project with a new title on the middle page."""
        self.edits += 1
        page = self.doc["pages"][self.pages // 2]
        for comp in page["children"]["visual"]:
            if comp.get("type") == "text":
                comp["text"] = "Edited title, revision %d" % self.edits
                break
        genproject.dump(self.doc, self.qvl, self.indent)

    def build(self, exe, kind, timeout):
        t, peak, rc = run_timed([exe, "-b", self.qvl], timeout, self.memfile)
        if rc != 0:
            raise SystemExit("%s build of P=%d failed (exit %s); project in %s"
                             % (kind, self.pages, rc, self.dir))
        self.times[kind].append(t)
        self.peak = max(self.peak, peak)

    def round(self, exe, timeout):
        shutil.rmtree(self.src, ignore_errors=True)
        self.build(exe, "first", timeout)
        self.build(exe, "nochange", timeout)
        self.change_one_page()
        self.build(exe, "onepage", timeout)
        self.out_bytes = tree_bytes(self.src)
        shutil.rmtree(self.copy, ignore_errors=True)
        t, _, rc = run_timed(["cp", "-r", self.src, self.copy], None, self.memfile)
        if rc != 0:
            raise SystemExit("cp -r failed for P=%d" % self.pages)
        self.times["cp"].append(t)
        shutil.rmtree(self.copy, ignore_errors=True)

    def row(self):
        med = {k: statistics.median(v) for k, v in self.times.items()}
        mb = (self.in_bytes + self.out_bytes) / 1e6
        return {
            "pages": self.pages,
            "components": self.pages * self.components,
            "in_bytes": self.in_bytes, "out_bytes": self.out_bytes,
            **{k + "_s": med[k] for k in KINDS},
            **{k + "_x": med[k] / med["cp"] for k in KINDS if k != "cp"},
            "first_s_per_mb": med["first"] / mb,
            "peak_bytes": self.peak,
            "peak_limit_bytes": 2 * self.in_bytes + 30 * 1024 * 1024,
        }


def mib(n):
    return n / (1024 * 1024)


def print_table(rows, a, out=sys.stdout):
    head = ("| P | comps | in MB | out MB | first s | nochange s | onepage s "
            "| cp s | first/cp | nochange/cp | onepage/cp | first s/MB "
            "| peak MiB | 2*in+30 MiB |")
    out.write(head + "\n")
    out.write("|" + "---|" * (head.count("|") - 1) + "\n")
    for r in rows:
        out.write(
            "| %d | %d | %.2f | %.2f | %.3f | %.3f | %.3f | %.4f | %.1fx | %.1fx "
            "| %.1fx | %.3f | %.1f | %.1f |\n" % (
                r["pages"], r["components"], r["in_bytes"] / 1e6,
                r["out_bytes"] / 1e6, r["first_s"], r["nochange_s"],
                r["onepage_s"], r["cp_s"], r["first_x"], r["nochange_x"],
                r["onepage_x"], r["first_s_per_mb"], mib(r["peak_bytes"]),
                mib(r["peak_limit_bytes"])))


def stress(work, exe, comps, a):
    d = os.path.join(work, "stress%d" % comps)
    os.makedirs(d)
    qvl = os.path.join(d, "app.qvl")
    doc = genproject.make_project(1, comps, a.seed, a.types, a.depth, a.image_side)
    genproject.dump(doc, qvl, a.indent)
    t, peak, rc = run_timed([exe, "-b", qvl], a.stress_timeout,
                            os.path.join(work, "peak-stress"))
    res = {"components": comps, "in_bytes": os.path.getsize(qvl), "seconds": t,
           "peak_bytes": peak, "exit": rc, "out_bytes": None}
    if rc is None:
        res["result"] = "timeout after %gs" % a.stress_timeout
    elif rc != 0:
        res["result"] = "failed (exit %d)" % rc
    else:
        res["out_bytes"] = tree_bytes(os.path.join(d, "src"))
        res["result"] = "%.3f s" % t
    shutil.rmtree(d, ignore_errors=True)
    return res


def print_stress(rows, out=sys.stdout):
    out.write("| stress: components on one page | in MB | out MB | first build "
              "| peak MiB |\n|---|---|---|---|---|\n")
    for r in rows:
        outmb = "-" if r["out_bytes"] is None else "%.2f" % (r["out_bytes"] / 1e6)
        peak = "-" if r["exit"] is None else "%.1f" % mib(r["peak_bytes"])
        out.write("| %d | %.2f | %s | %s | %s |\n" % (
            r["components"], r["in_bytes"] / 1e6, outmb, r["result"], peak))


def print_targets(rows, out=sys.stdout):
    at = [r for r in rows if r["pages"] == 500] or rows[-1:]
    if not at:
        return
    r = at[0]
    checks = [("onepage", 5), ("nochange", 3), ("first", 6)]
    out.write("\nTargets at P=%d: " % r["pages"] + "; ".join(
        "%s/cp %.1fx (target %dx: %s)" % (k, r[k + "_x"], lim,
                                         "met" if r[k + "_x"] <= lim else "missed")
        for k, lim in checks))
    over = [x for x in rows if x["peak_bytes"] > x["peak_limit_bytes"]]
    out.write("; peak memory %s\n" % (
        "within 2*in+30 MiB" if not over else
        "over 2*in+30 MiB at P=" + ",".join(str(x["pages"]) for x in over)))
    if len(rows) >= 2:
        lo, hi = rows[0], rows[-1]
        out.write("Linearity: first s/MB at P=%d is %.2fx that at P=%d "
                  "(1.0 = linear in bytes in+out)\n"
                  % (hi["pages"], hi["first_s_per_mb"] / lo["first_s_per_mb"],
                     lo["pages"]))


def main(argv=None):
    repo = os.path.dirname(HERE)
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--exe", default=os.path.join(repo, "build", "quorvel"),
                    help="the quorvel executable (quorvel_sample beside it); "
                         "default build/quorvel")
    ap.add_argument("--pages", default="125,250,500,1000",
                    help="comma list of page counts")
    ap.add_argument("--repeats", type=int, default=9, help="runs per median")
    ap.add_argument("--components", type=int, default=40,
                    help="components per page, nested ones included")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--depth", type=int, default=4)
    ap.add_argument("--types", default="built",
                    help="'built' (types with an emitter today), 'all', or a "
                         "comma list")
    ap.add_argument("--image-side", type=int, default=24)
    ap.add_argument("--indent", type=int, default=2)
    ap.add_argument("--stress", default="100000",
                    help="comma list of component counts for one-page stress "
                         "rows; empty or 0 skips them")
    ap.add_argument("--stress-timeout", type=float, default=120)
    ap.add_argument("--no-stress", action="store_true")
    ap.add_argument("--timeout", type=float, default=600,
                    help="timeout in seconds of each build of the P rows")
    ap.add_argument("--quick", action="store_true",
                    help="P=25,50,100, 3 repeats, stress 2000 components")
    ap.add_argument("--workdir", help="folder for the runs (default: a new "
                                      "temporary folder, removed afterwards)")
    ap.add_argument("--keep", action="store_true", help="keep the work folder")
    ap.add_argument("--json", help="also write the results as JSON to this file")
    a = ap.parse_args(argv)
    if a.quick:
        a.pages, a.repeats, a.stress = "25,50,100", 3, "2000"
    a.types = genproject.parse_types(a.types)
    exe = os.path.abspath(a.exe)
    if not os.access(exe, os.X_OK):
        raise SystemExit("no executable at %s (build it, or pass --exe)" % exe)
    if not os.path.isdir(os.path.join(os.path.dirname(exe), "quorvel_sample")):
        raise SystemExit("no quorvel_sample folder beside %s" % exe)
    pages = [int(x) for x in a.pages.split(",") if x]
    stress_sizes = [] if a.no_stress else [int(x) for x in a.stress.split(",")
                                           if x and int(x) > 0]

    work = os.path.abspath(a.workdir) if a.workdir else tempfile.mkdtemp(
        prefix="quorvel-bench-")
    os.makedirs(work, exist_ok=True)
    try:
        cases = [Case(work, p, a) for p in pages]
        for i in range(a.repeats):
            for c in cases:
                c.round(exe, a.timeout)
            sys.stderr.write("round %d/%d done\n" % (i + 1, a.repeats))
        rows = [c.row() for c in cases]
        stress_rows = [stress(work, exe, n, a) for n in stress_sizes]
    finally:
        if not a.keep and not a.workdir:
            shutil.rmtree(work, ignore_errors=True)

    print("quorvel benchmark: %s; medians of %d paired runs; %d components "
          "per page, depth %d, types %s, seed %d"
          % (exe, a.repeats, a.components, a.depth, ",".join(a.types), a.seed))
    print("peak memory from %s" % ("/usr/bin/time" if GNU_TIME else
          "wait4 (an upper bound: it includes this script's own peak)"))
    print()
    print_table(rows, a)
    print_targets(rows)
    if stress_rows:
        print()
        print_stress(stress_rows)
    if a.json:
        with open(a.json, "w") as f:
            json.dump({"rows": rows, "stress": stress_rows}, f, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
