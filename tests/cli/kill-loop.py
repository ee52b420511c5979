#!/usr/bin/env python3
"""Builds stopped at random moments leave a project the next build completes.

Each round brings a project's source folder into one of three states (none
yet, an earlier build of a changed project, a copy of an older template),
starts a build and stops it: with a signal after a random delay, or with a
file-size limit that either kills the build (SIGXFSZ) or makes its writes
fail. Then it builds again without the cause and expects exit status 0 and
the very tree a clean build makes: the same folders and files with the same
bytes, and no temporary file. Nothing may appear beside the source folder.

  kill-loop.py --exe build/quorvel --project examples/shop/shop.qvl \\
               [--rounds N] [--seed S] [--keep]

The template is the folder quorvel_sample beside the executable. On a
failure the round is described, its seed printed and its folder kept.
"""
import argparse
import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def snapshot(folder):
    """Every entry below folder: files with their bytes, folders, links."""
    tree = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = Path(root) / name
            rel = path.relative_to(folder).as_posix()
            if path.is_symlink():
                tree[rel] = "link:" + os.readlink(path)
            elif path.is_dir():
                tree[rel + "/"] = ""
            else:
                tree[rel] = path.read_bytes()
    return tree


def first_difference(expected, actual):
    for name in sorted(expected):
        if name not in actual:
            return "missing: " + name
        if expected[name] != actual[name]:
            return "differs: " + name
    for name in sorted(actual):
        if name not in expected:
            return "extra: " + name
    return None


class Workspace:
    def __init__(self, root, exe, template, project_text):
        self.root = root
        self.exe_name = exe.name
        # The current template, and an older one: another version and a
        # file the current one no longer has.
        self.tool = self.install_tool(root / "tool", exe, template)
        self.old_tool = self.install_tool(root / "old-tool", exe, template)
        (self.old_tool.parent / "quorvel_sample" / "version").write_text("0.0.1\n")
        (self.old_tool.parent / "quorvel_sample" / "lib" / "old.dart").write_text("// older\n")
        self.project_a = project_text
        self.project_b = changed_project(project_text)

    @staticmethod
    def install_tool(folder, exe, template):
        folder.mkdir(parents=True)
        shutil.copy2(exe, folder / exe.name)
        shutil.copytree(template, folder / "quorvel_sample", symlinks=True)
        return folder / exe.name

    def project(self, name, text):
        folder = self.root / name
        if folder.exists():
            shutil.rmtree(folder)
        folder.mkdir()
        (folder / "app.qvl").write_text(text, encoding="utf-8")
        return folder

    def build(self, tool, folder, limit=None, ignore_xfsz=False):
        """Starts a build of folder/app.qvl; returns the process."""
        def prepare():
            if limit is not None:
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN if ignore_xfsz else signal.SIG_DFL)

        log = open(folder.parent / (folder.name + ".log"), "ab")
        return subprocess.Popen([str(tool), "-b", str(folder / "app.qvl")], stdout=log,
                                stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                preexec_fn=prepare)


def changed_project(text):
    """The same project with every "text" value changed, so a rebuild
    rewrites the pages."""
    document = json.loads(text)

    def walk(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if key == "text" and isinstance(value, str):
                    node[key] = value + " (earlier)"
                else:
                    walk(value)
        elif isinstance(node, list):
            for item in node:
                walk(item)

    walk(document)
    return json.dumps(document, indent=1)


def run_to_end(process):
    return process.wait(timeout=120)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", required=True, type=Path)
    parser.add_argument("--project", required=True, type=Path)
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.randrange(1 << 32)
    rng = random.Random(seed)
    exe = args.exe.resolve()
    template = exe.parent / "quorvel_sample"
    if not template.is_dir():
        sys.exit(f"no template beside {exe}")
    root = Path(tempfile.mkdtemp(prefix="quorvel kill loop "))
    work = Workspace(root, exe, template, args.project.read_text(encoding="utf-8"))

    # The clean trees, and how long each kind of build takes.
    clean = work.project("clean", work.project_a)
    started = time.monotonic()
    if run_to_end(work.build(work.tool, clean)) != 0:
        sys.exit("the clean build failed; see " + str(clean.parent / "clean.log"))
    first_time = time.monotonic() - started
    expected = snapshot(clean / "src")
    largest = max(len(v) for v in expected.values() if isinstance(v, bytes))

    def prepare(state):
        folder = work.project("round", work.project_a)
        if state == "rebuild":
            (folder / "app.qvl").write_text(work.project_b, encoding="utf-8")
            assert run_to_end(work.build(work.tool, folder)) == 0
            (folder / "app.qvl").write_text(work.project_a, encoding="utf-8")
        elif state == "upgrade":
            assert run_to_end(work.build(work.old_tool, folder)) == 0
        return folder

    failures = 0
    for round_number in range(1, args.rounds + 1):
        state = rng.choice(["first copy", "rebuild", "upgrade"])
        folder = prepare(state)
        how = rng.choice(["SIGKILL", "SIGKILL", "SIGTERM", "SIGINT", "file size", "file size"])
        if how == "file size":
            limit = rng.randrange(0, largest + 1)
            ignore = rng.random() < 0.5
            what = f"file size limit {limit} bytes, SIGXFSZ {'ignored' if ignore else 'kills'}"
            process = work.build(work.tool, folder, limit=limit, ignore_xfsz=ignore)
            try:
                process.wait(timeout=120)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        else:
            delay = rng.uniform(0, first_time * 1.2)
            what = f"{how} after {delay * 1000:.1f} ms"
            process = work.build(work.tool, folder)
            time.sleep(delay)
            process.send_signal(getattr(signal, how))
            process.wait()

        status = run_to_end(work.build(work.tool, folder))
        actual = snapshot(folder / "src")
        beside = sorted(p.name for p in folder.iterdir())
        problem = None
        if status != 0:
            problem = f"the next build exited with {status}"
        elif (difference := first_difference(expected, actual)) is not None:
            problem = "the tree differs from a clean build: " + difference
        elif beside != ["app.qvl", "src"]:
            problem = "entries beside src: " + ", ".join(beside)
        if problem:
            failures += 1
            kept = root / f"failed round {round_number}"
            folder.rename(kept)
            (folder.parent / "round.log").rename(kept / "console.log")
            print(f"round {round_number}: {state}, {what}: {problem} (kept in {kept})")
        else:
            (folder.parent / "round.log").unlink()

    print(f"{args.rounds} rounds, {failures} failed (seed {seed}; repeat with --seed {seed})")
    if failures == 0 and not args.keep:
        shutil.rmtree(root)
    else:
        print("work folder: " + str(root))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
