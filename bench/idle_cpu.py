#!/usr/bin/env python3
"""What the desktop game costs while nobody plays: the CPU time and the
wake-ups of zolp-desktop resting on the title, the menu, the readme viewer and
a map in play, beside those of bench_bare_window, a bare SDL program with the
same window, in the same X server.

The game runs under Xvfb from a copy of the build's game folder (its files are
left as they are); xdotool types the keys that reach each screen. On each
screen the script waits for it to settle, then reads the process's user and
system time (/proc/PID/stat) and the context switches of all its threads
(/proc/PID/task/*/status) at the start and the end of a fixed window.
Figures are in percent of one core and in wake-ups a second. Needs Xvfb and
xdotool (Debian packages xvfb and xdotool) and a build with the SDL programs.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid):
    """User plus system time of the process, in clock ticks."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def switches(pid):
    """Context switches of all the process's threads: a thread switches out
    each time it blocks or sleeps, so this counts its wake-ups."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def measure(pid, seconds):
    t0, s0, w0 = time.monotonic(), cpu_ticks(pid), switches(pid)
    time.sleep(seconds)
    t1, s1, w1 = time.monotonic(), cpu_ticks(pid), switches(pid)
    return 100.0 * (s1 - s0) / TICKS / (t1 - t0), (w1 - w0) / (t1 - t0)


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("idle_cpu: Xvfb did not start")
    return server, ":" + number


class Display:
    def __init__(self, name):
        self.env = dict(os.environ, DISPLAY=name)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True,
                              text=True, timeout=30).stdout

    def focus_window(self):
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Zolp$").split()[0]
        self.xdotool("windowfocus", window)
        time.sleep(0.5)

    def keys(self, *names):
        # Each a quick tap (xdotool holds a key for half its delay), wide
        # apart: the menu reads its keys ten times a second and acts on a
        # key on every frame that reads it held.
        for name in names:
            self.xdotool("key", "--delay", "40", name)
            time.sleep(0.4)


def run(display, command, cwd=None):
    return subprocess.Popen(command, cwd=cwd, env=display.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def stop(process):
    process.send_signal(signal.SIGTERM)  # SDL takes it as the window closed
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def game_folder_copy(bin_dir, into):
    for name in ("zolp-desktop", "Read_Me.txt", "Leggimi.txt"):
        shutil.copy2(os.path.join(bin_dir, name), into)
    shutil.copytree(os.path.join(bin_dir, "Media"), os.path.join(into, "Media"))
    return os.path.join(into, "zolp-desktop")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--seconds", type=float, default=10, help="length of each measuring window")
    parser.add_argument("--settle", type=float, default=3, help="seconds a screen is left before measuring")
    args = parser.parse_args()
    bin_dir = os.path.join(args.build, "bin")
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"idle_cpu: {tool} is needed")
    for program in ("zolp-desktop", "bench_bare_window"):
        if not os.path.exists(os.path.join(bin_dir, program)):
            sys.exit(f"idle_cpu: no {program} in {bin_dir}: build the SDL programs first")

    server, name = start_xvfb()
    display = Display(name)
    rows = []
    try:
        # The yardstick: the bare window waiting for events, and presenting at
        # the menu's rate and at the play rate of the shipped configuration.
        for label, mode in (("bare SDL, waits for events", ["wait"]),
                            ("bare SDL, presents 10 a second", ["present", "10"]),
                            ("bare SDL, presents 30 a second", ["present", "30"])):
            bare = run(display, [os.path.join(bin_dir, "bench_bare_window"), *mode])
            display.focus_window()
            time.sleep(args.settle)
            rows.append((label, *measure(bare.pid, args.seconds)))
            stop(bare)

        with tempfile.TemporaryDirectory(prefix="zolp-idle-") as folder:
            game = run(display, [game_folder_copy(bin_dir, folder)], cwd=folder)
            display.focus_window()

            def screen(label, *keys):
                if keys:
                    display.keys(*keys)
                time.sleep(args.settle)
                if game.poll() is not None:
                    sys.exit(f"idle_cpu: the game ended before the {label}")
                rows.append((label, *measure(game.pid, args.seconds)))

            screen("title (waits for a key)")
            screen("menu (10 frames a second)", "space")
            # From Records down to the readme entry, B opens it; A leaves it.
            screen("readme viewer (polls the keys)", "Down", "Down", "Down", "Down", "b")
            display.keys("a")
            # Up to Play, B zooms into map 0; the figure stands.
            screen("play, map 0 (30 frames a second)", "Up", "Up", "Up", "Up", "Up", "b")
            stop(game)
    finally:
        server.terminate()
        server.wait()

    width = max(len(row[0]) for row in rows)
    print(f"{'program and screen':<{width}}  {'CPU % of a core':>15}  {'wake-ups/s':>10}")
    for label, cpu, wakeups in rows:
        print(f"{label:<{width}}  {cpu:>15.1f}  {wakeups:>10.0f}")


if __name__ == "__main__":
    main()
