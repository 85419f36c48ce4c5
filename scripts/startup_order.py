#!/usr/bin/python3
"""Lists the game's functions that a start of the window runs into
src/app/startup_order.txt, sorted by name so that a new list differs from the
old one only where the start changed. The window's link lays them out side by
side (CMakeLists.txt), so a start maps a small part of the game's code
instead of pages from all over it.

    scripts/startup_order.py [BUILD_DIR]

Starts BUILD_DIR/veltrano (default build/release) under valgrind's callgrind,
offscreen, with a fresh data directory and then once more with the data the
first start left, up to the painted main menu. Run it again after changing
what a start does: names in the list that no longer exist are passed over,
and a function missing from it only stays where the linker would put it.
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "src" / "app" / "startup_order.txt"

# callgrind names an object or a function in full once, then by its number;
# a function that calls itself again has its depth after a quote ('2).
NAMED = re.compile(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$")
DEPTH = re.compile(r"'\d+$")


def functions_run(profile, executable):
    objects, functions = {}, {}
    current_object = None
    run = set()
    for line in profile.read_text(encoding="utf-8", errors="replace").splitlines():
        match = NAMED.match(line)
        if not match:
            continue
        kind, number, name = match.groups()
        table = objects if kind.endswith("ob") else functions
        if name:
            table[number] = name
        if kind == "ob":
            current_object = objects.get(number)
        elif kind == "fn" and current_object == executable:
            function = DEPTH.sub("", functions[number])
            # Addresses stand for code without a name (the linker's own).
            if not function.startswith(("0x", "(")):
                run.add(function)
    return run


def main(argv):
    build = pathlib.Path(argv[1] if len(argv) > 1 else ROOT / "build" / "release").resolve()
    executable = build / "veltrano"
    if not executable.exists():
        raise SystemExit(f"startup_order: no {executable}; build the game first")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    run = set()
    with tempfile.TemporaryDirectory() as scratch:
        data = pathlib.Path(scratch) / "data"
        for start in range(2):
            profile = pathlib.Path(scratch) / f"start{start}.callgrind"
            subprocess.run(
                ["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={profile}",
                 str(executable), "--quit-after-start", "--seed", "1", "--data-dir", str(data)],
                env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            run |= functions_run(profile, str(executable))
    OUT.write_text("".join(f + "\n" for f in sorted(run)), encoding="utf-8")
    print(f"startup_order: {len(run)} functions in {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main(sys.argv)
