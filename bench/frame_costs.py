#!/usr/bin/env python3
"""Cost of a frame of each screen, and the soft-float calls of the handheld's drawing.

Runs zolp-headless-float (the handheld's 32-bit numbers) and zolp-headless (the
desktop's) under callgrind with key scripts that reach each screen, and prints
per screen the instructions and the floating-point instructions of a frame:

  play, fixed view        map 5 in the fixed view, the figure standing
  play, scrolling zoom 2  the same map in the scrolling view at zoom 2
  play, turned 180        the same with the whole picture turned by 180 degrees
  menu                    the menu after the title (entry 1, map 0)
  info page, opening      the frame that opens the demonstration's first page
  readme, long line       the readme viewer on a page that holds a line of
                          10,000 characters

A frame's cost is the difference of two runs that differ only in the number
of frames spent on the screen, divided by that number (the information page:
the cost of the routine that opens it). Floating-point instructions are the
executed SSE and x87 arithmetic, conversion and compare instructions of the
program itself, counted from callgrind's per-instruction output and the
program's disassembly; "double" counts those that work on 64-bit (or x87)
numbers.

Then it compiles the renderer and the runtime for ARMv4T with soft float
(clang++-14 --target=armv4t-linux-gnueabi -mfloat-abi=soft -O2 -S; the
host's C++ headers stand in for an ARM sysroot) and counts per source file
the calls of the soft-float helpers (__aeabi_d* for double, __aeabi_f* and
the int/float conversions for float) and of double libm functions.

Usage: bench/frame_costs.py [--build DIR] [--only float|double] [--no-arm] [--jobs N]
Needs valgrind, objdump and clang++-14.
"""

import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# PC scan codes of the keys the scripts hold.
UP, RIGHT, DOWN, B, R, START, ENTER, SPACE = 200, 205, 208, 48, 19, 31, 28, 57

# Map 5: from map 0 on the play entry, five steps right.
TO_PLAY_MAP_5 = ["press %d" % ENTER, "hold 30 %d" % UP] + ["hold %d %d" % (32 + 2 * i, RIGHT) for i in range(5)] + [
    "hold 42 %d" % B]
# Play starts at zoom 2; Start leaves the fixed view.
SCROLLING_ZOOM_2 = ["hold 60-63 %d" % START]
TURNED = ["hold 80-83 %d %d" % (B, R)]
TO_README = ["press %d" % ENTER] + ["hold %d %d" % (30 + 2 * i, DOWN) for i in range(4)] + ["hold 38 %d" % B]
TO_DEMONSTRATION = ["press %d" % ENTER, "press %d" % SPACE] + ["hold %d %d" % (30 + 2 * i, DOWN) for i in range(3)] + [
    "hold 36 %d" % B]


def readme_pages(first, last):
    """Down and up in turn, a page each tick: the long line stays on the page."""
    return ["hold %d %d" % (t, DOWN if (t - first) % 2 == 0 else UP) for t in range(first, last + 1)]


# name: (script without its end, first end tick, second end tick) or, for a
# routine measured by itself, (script, end tick, callgrind function pattern).
SCREENS = [
    ("play, fixed view (map 5)", TO_PLAY_MAP_5, 100, 164),
    ("play, scrolling zoom 2", TO_PLAY_MAP_5 + SCROLLING_ZOOM_2, 110, 174),
    ("play, turned 180", TO_PLAY_MAP_5 + SCROLLING_ZOOM_2 + TURNED, 120, 184),
    ("menu", ["press %d" % ENTER], 100, 180),
    ("info page, opening frame", TO_DEMONSTRATION, 200, "zolp::TestoINTRO*"),
    ("readme, 10,000-character line", TO_README + readme_pages(45, 200), 60, 100),
]

# Mnemonics of floating-point work: SSE arithmetic, conversion and compare
# (scalar and packed), and every x87 instruction but the few that only move
# control words.
SSE_FP = re.compile(
    r"^v?(add|sub|mul|div|sqrt|min|max|rcp|rsqrt|round|cmp[a-z]*|u?comi|hadd|hsub|addsub|dp|fn?m(add|sub)[0-9]*)"
    r"(ss|sd|ps|pd)$|^v?cvt")
X87_NOT_FP = {"fnstcw", "fldcw", "fnstsw", "fwait", "fnclex", "fninit", "fxsave", "fxrstor", "fxsave64", "fxrstor64"}


def is_fp(mnemonic):
    if SSE_FP.match(mnemonic):
        return True
    return mnemonic.startswith("f") and mnemonic not in X87_NOT_FP and not mnemonic.startswith("fs")


def is_double(mnemonic):
    if mnemonic.startswith("f"):
        return True  # x87 works on 80-bit numbers
    if mnemonic.startswith(("cvt", "vcvt")):
        return "sd" in mnemonic or "pd" in mnemonic or "dq2pd" in mnemonic
    return mnemonic.endswith(("sd", "pd"))


def disassembly(binary):
    """Address -> mnemonic of every instruction, and the address of main."""
    out = subprocess.run(["objdump", "-d", "--no-show-raw-insn", binary], capture_output=True, text=True,
                         check=True).stdout
    table, main = {}, None
    for line in out.splitlines():
        m = re.match(r"^\s*([0-9a-f]+):\s+(?:(?:rep|repz|repnz|lock|bnd|notrack|data16|cs|ds)\s+)*([a-z0-9.]+)", line)
        if m:
            table[int(m.group(1), 16)] = m.group(2)
            continue
        m = re.match(r"^([0-9a-f]+) <main>:", line)
        if m:
            main = int(m.group(1), 16)
    return table, main


def callgrind(binary, folder, script_text, work, tag, toggle=None):
    """Runs the binary under callgrind; returns {object: {address: Ir}}."""
    script = os.path.join(work, tag + ".keys")
    with open(script, "w") as f:
        f.write(script_text)
    out = os.path.join(work, tag + ".callgrind")
    command = ["valgrind", "--tool=callgrind", "--dump-instr=yes", "--dump-line=no", "--compress-pos=no",
               "--compress-strings=no", "--callgrind-out-file=" + out]
    if toggle:
        command.append("--toggle-collect=" + toggle)
    command += [binary, "--folder", folder, "--script", script]
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    costs = collections.defaultdict(lambda: collections.defaultdict(int))
    obj, skip_next = None, False
    main_seen = []
    fn = None
    with open(out) as f:
        for line in f:
            if line.startswith("ob="):
                obj = line[3:].strip()
            elif line.startswith("fn="):
                fn = line[3:].strip()
            elif line.startswith("calls="):
                skip_next = True  # the next line is the call's inclusive cost
            elif line.startswith("0x"):
                if skip_next:
                    skip_next = False
                    continue
                parts = line.split()
                address, ir = int(parts[0], 16), int(parts[1]) if len(parts) > 1 else 0
                costs[obj][address] += ir
                if fn == "main":
                    main_seen.append(address)
    return costs, (min(main_seen) if main_seen else None)


def fp_counts(costs, program, table, main_file, main_run):
    total = sum(sum(per.values()) for per in costs.values())
    fp = double = 0
    offset = (main_run - main_file) if (main_run is not None and main_file is not None) else None
    for obj, per in costs.items():
        if os.path.realpath(obj) != os.path.realpath(program) or offset is None:
            continue
        for address, ir in per.items():
            mnemonic = table.get(address - offset)
            if mnemonic and is_fp(mnemonic):
                fp += ir
                if is_double(mnemonic):
                    double += ir
    return total, fp, double


def measure(binary, folder, work, screen, main_file, table, main_run_box):
    name, script, first, second = screen
    base = "\n".join(script) + "\n"
    tag = re.sub(r"[^a-z0-9]+", "-", name.lower()) + "-" + os.path.basename(binary)
    if isinstance(second, str):
        costs, main_run = callgrind(binary, folder, base + "end %d\n" % first, work, tag, toggle=second)
        main_run = main_run or main_run_box.get(binary)
        return name, fp_counts(costs, binary, table, main_file, main_run), 1
    a, main_a = callgrind(binary, folder, base + "end %d\n" % first, work, tag + "-a")
    b, main_b = callgrind(binary, folder, base + "end %d\n" % second, work, tag + "-b")
    main_run_box[binary] = main_a or main_b
    ta = fp_counts(a, binary, table, main_file, main_a)
    tb = fp_counts(b, binary, table, main_file, main_b)
    return name, tuple(y - x for x, y in zip(ta, tb)), second - first


def game_folder(build, work):
    """A copy of the build's game folder with every map reached and a readme
    whose second line holds 10,000 characters."""
    folder = os.path.join(work, "game")
    shutil.copytree(os.path.join(build, "bin", "Media"), os.path.join(folder, "Media"))
    with open(os.path.join(folder, "Media", "Zolp-gioc.txt"), "w", newline="") as f:
        f.write("PL1\r\nC\r\nJ\r\n0\r\n0\r\n0\r\n0\r\n0\r\n")
    words = ("Every egg and every chick taken opens the exit " * 300)[:10000]
    lines = ["ZOLP", words] + ["line %d of the readme" % i for i in range(3, 40)] + ["EOF"]
    for readme in ("Read_Me.txt", "Leggimi.txt"):
        with open(os.path.join(folder, readme), "w", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")
    return folder


def frame_table(build, flavours, jobs):
    work = tempfile.mkdtemp(prefix="zolp-frame-costs-")
    try:
        folder = game_folder(build, work)
        results = {}
        for flavour in flavours:
            binary = os.path.join(build, "bin", "zolp-headless-float" if flavour == "float" else "zolp-headless")
            table, main_file = disassembly(binary)
            box = {}
            plain = [s for s in SCREENS if not isinstance(s[3], str)]
            routines = [s for s in SCREENS if isinstance(s[3], str)]
            with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
                done = list(pool.map(lambda s: measure(binary, folder, work, s, main_file, table, box), plain))
            done += [measure(binary, folder, work, s, main_file, table, box) for s in routines]
            results[flavour] = {name: (counts, frames) for name, counts, frames in done}
        print("%-32s %-7s %14s %12s %12s" % ("screen", "build", "instr/frame", "FP/frame", "double/frame"))
        for name, *_ in SCREENS:
            for flavour in flavours:
                (total, fp, double), frames = results[flavour][name]
                print("%-32s %-7s %14s %12s %12s" % (name, flavour, "{:,.0f}".format(total / frames),
                                                     "{:,.0f}".format(fp / frames), "{:,.0f}".format(double / frames)))
    finally:
        shutil.rmtree(work, ignore_errors=True)


# The renderer, and the runtime as the handheld build compiles it.
ARM_SOURCES = [("src/platform/render/*.cpp", []), ("src/platform/runtime*.cpp", ["-DZOLP_FLOAT_NUMBERS"]),
               ("src/platform/draw_log.cpp", [])]
DOUBLE_LIBM = re.compile(r"\bbl?x?\s+(sin|cos|tan|floor|ceil|trunc|round|lround|llround|fmod|fabs|sqrt|pow|exp|log|"
                         r"modf|ldexp|frexp|rint|lrint|nearbyint)\b")


def arm_check():
    import glob
    work = tempfile.mkdtemp(prefix="zolp-arm-")
    try:
        os.makedirs(os.path.join(work, "gnu"))
        open(os.path.join(work, "gnu", "stubs-32.h"), "w").close()
        includes = ["-isystem", work]
        for d in sorted(glob.glob("/usr/include/c++/*"))[-1:] + sorted(glob.glob("/usr/include/x86_64-linux-gnu/c++/*"))[-1:]:
            includes += ["-isystem", d]
        includes += ["-isystem", "/usr/include", "-isystem", "/usr/include/x86_64-linux-gnu"]
        print()
        print("ARMv4T soft float (clang++-14 -O2): soft-float helper calls per source file")
        print("%-40s %10s %10s %12s" % ("source", "__aeabi_d*", "float", "double libm"))
        renderer_double = 0
        for pattern, defines in ARM_SOURCES:
            for src in sorted(glob.glob(os.path.join(SOURCE, pattern))):
                asm = os.path.join(work, os.path.basename(src) + ".s")
                subprocess.run(["clang++-14", "--target=armv4t-linux-gnueabi", "-mfloat-abi=soft", "-O2", "-S",
                                "-std=c++20", "-I" + os.path.join(SOURCE, "src")] + defines + includes +
                               [src, "-o", asm], check=True)
                text = open(asm).read()
                calls = re.findall(r"\bbl?x?\s+(__aeabi_[a-z0-9]+)", text)
                d = sum(1 for c in calls if c.startswith("__aeabi_d") or c in ("__aeabi_i2d", "__aeabi_ui2d",
                                                                               "__aeabi_l2d", "__aeabi_ul2d",
                                                                               "__aeabi_f2d"))
                f = sum(1 for c in calls if c.startswith("__aeabi_f") and c != "__aeabi_f2d" or
                        c in ("__aeabi_i2f", "__aeabi_ui2f", "__aeabi_l2f", "__aeabi_ul2f"))
                libm = len(DOUBLE_LIBM.findall(text))
                name = os.path.relpath(src, SOURCE)
                if "/render/" in name:
                    renderer_double += d
                print("%-40s %10d %10d %12d" % (name, d, f, libm))
        print("renderer __aeabi_d* calls: %d" % renderer_double)
        return renderer_double
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(SOURCE, "build"))
    parser.add_argument("--only", choices=["float", "double"])
    parser.add_argument("--no-arm", action="store_true")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    flavours = [args.only] if args.only else ["float", "double"]
    frame_table(os.path.abspath(args.build), flavours, args.jobs)
    if not args.no_arm:
        arm_check()
    return 0


if __name__ == "__main__":
    sys.exit(main())
