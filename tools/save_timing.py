#!/usr/bin/env python3
"""Times an eyeglass design save in the app, headless, stage by stage, at each frame size.

The run decorates both outer faces with a line of text, fixes the design and taps the save
button of the finished-design preview. A frame written just before the tap marks the tap;
the design folder's files and the design table mark each stage by the time they were
written, and the log lines mark the start of the save (after the 3D snapshots) and its end.
Headless frames run as fast as they can, so the times are the work the frames and the
save's steps do, not the overlay's waits.

usage: tools/save_timing.py [WxH ...]   (default 540x960 1080x1920 2160x3840)
BUILD_DIR selects the build (default build/); RUNS the runs per size (default 3).
"""
import os
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("BUILD_DIR", "build")
BIN = os.path.join(BUILD if os.path.isabs(BUILD) else os.path.join(ROOT, BUILD), "vesk")
RUNS = int(os.environ.get("RUNS", "3"))

# Device pixels of a 540-wide window; scaled to the size run.
STEPS = [
    "wait 150", "tap 270 880", "wait 90",                     # terms
    "tap 270 250", "wait 210",                                # mode
    "tap 270 200", "wait 300",                                # a frame
    "tap 270 550", "wait 60", "tap 135 550", "wait 200",      # outer, both
    "tap 270 800", "wait 200",                                # text
    "tap 380 515", "wait 40", "tap 380 515", "wait 40",       # close the box, place
    "type Vesk", "wait 40",
    "tap 470 42", "wait 120",                                 # OK
    "tap 470 42", "wait 200",                                 # skip the effects
    "tap 270 880", "wait 300",                                # fix
    "shot before-save", "tap 273 712", "wait 400",            # save
]


def script_for(width):
    f = width / 540.0
    out = []
    for line in STEPS:
        parts = line.split()
        if parts[0] == "tap":
            out.append("tap %d %d" % (round(int(parts[1]) * f), round(int(parts[2]) * f)))
        else:
            out.append(line)
    return "\n".join(out) + "\n"


def run_once(size, work):
    width = int(size.split("x")[0])
    script = os.path.join(work, "save.txt")
    with open(script, "w") as f:
        f.write(script_for(width))
    storage, frames = os.path.join(work, "storage"), os.path.join(work, "frames")
    # The tutorials on this road were seen on an earlier run, so the taps reach the screens.
    app = os.path.join(storage, "application_storage")
    os.makedirs(app)
    for swipe in ("glasses_tutorial", "sunglasses_tutorial"):
        with open(os.path.join(app, swipe), "w") as f:
            f.write('{"visited":true}')
    for key in ("title", "part", "part2", "menu_type", "custom_text", "custom_zoom", "menu_filter"):
        with open(os.path.join(app, "tutorial_" + key), "w") as f:
            f.write('{"completed":true}')
    marks = {}
    proc = subprocess.Popen([BIN, "--script", script, "--storage", storage, "--out", frames, "--size", size],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def read_log():
        for raw in proc.stderr:
            now = time.time()
            line = raw.decode("utf-8", "replace")
            if "保存先" in line:
                marks.setdefault("save start", now)
            if "保存しました" in line:
                marks.setdefault("saved", now)

    reader = threading.Thread(target=read_log)
    reader.start()
    rc = proc.wait()
    reader.join()
    if rc != 0:
        raise SystemExit("vesk exit %d at %s" % (rc, size))
    tap = os.stat(os.path.join(frames, "before-save.png")).st_mtime
    projects = None
    for base, dirs, files in os.walk(storage):
        if os.path.basename(base) == "projects":
            projects = base
    if not projects:
        raise SystemExit("no design saved at %s" % size)
    stamps = {}
    for base, dirs, files in os.walk(projects):
        for name in files:
            path = os.path.join(base, name)
            stamps[os.path.relpath(path, projects) if base == projects else name] = os.stat(path).st_mtime
    images = [t for n, t in stamps.items() if n.endswith(".png")]
    table = [t for n, t in stamps.items() if n.startswith("mypage.db")]
    stages = [
        ("tap to save start (3D snapshots)", marks.get("save start")),
        ("images written", max(images) if images else None),
        ("glasses.json written", stamps.get("glasses.json")),
        ("design table written", max(table) if table else None),
        ("save done (log)", marks.get("saved")),
    ]
    last = max(images + table + ([stamps["glasses.json"]] if "glasses.json" in stamps else []))
    return [(name, None if t is None else (t - tap) * 1000) for name, t in stages], (last - tap) * 1000


def main():
    sizes = sys.argv[1:] or ["540x960", "1080x1920", "2160x3840"]
    if not os.access(BIN, os.X_OK):
        raise SystemExit("no %s: build first" % BIN)
    for size in sizes:
        totals = []
        for _ in range(RUNS):
            with tempfile.TemporaryDirectory() as work:
                stages, total = run_once(size, work)
            totals.append(total)
            print("%-10s " % size + "  ".join("%s %s" % (n, "-" if t is None else "%.0f ms" % t) for n, t in stages))
        totals.sort()
        print("%-10s tap to last file written: median %.0f ms (min %.0f, max %.0f)" %
              (size, totals[len(totals) // 2], totals[0], totals[-1]))


if __name__ == "__main__":
    main()
