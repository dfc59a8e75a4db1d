#!/usr/bin/env bash
# Hopscape beside SuperTux (Debian's package, an open-source C++/SDL2
# platformer) under Xvfb, both measured the same way in one run, with the
# ratios printed:
#   first frame  time from launch until the screen shows a drawn frame
#                (rows of the screen polled every 5 ms), median of 5;
#   memory       peak resident set while a level runs for 14 s (/usr/bin/time);
#   idle CPU     CPU seconds per second from 4 to 12 s after the game's
#                process appears, nothing pressed (/proc/PID/stat).
# Aims: idle CPU <= 0.25x, peak resident <= 0.4x, first frame <= 0.3x.
# Installs supertux and x11-utils when missing (root or sudo).
# Usage: bench/compare-supertux.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
game="$build/hopscape"
[ -x "$game" ] || { echo "compare-supertux: no $game; build it first (./scripts/play builds build/release)" >&2; exit 1; }
./scripts/setup-deps
need=()
command -v supertux2 >/dev/null || [ -x /usr/games/supertux2 ] || need+=(supertux)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
supertux=$(command -v supertux2 || echo /usr/games/supertux2)
level=$(find /usr/share/games/supertux2/levels -name '*.stl' 2>/dev/null | sort | head -n1)
[ -n "$level" ] || { echo "compare-supertux: no SuperTux level found" >&2; exit 1; }

display=:$((80 + RANDOM % 9))
# A screen larger than the window: on a 1280x720 screen the game shrinks its
# window to fit the usable area (1152x648), which is not the size measured.
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config HOME=$work

# Milliseconds from launch until the screen shows a drawn frame: more than
# a few colours in eight rows of the screen, read straight from the X
# server every 5 ms (a whole-screen xwd takes longer than a frame).
first_frame() {
  python3 - "$@" <<'PY'
import ctypes, subprocess, sys, time
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetSubImage.restype = ctypes.c_void_p
x11.XGetSubImage.argtypes = x11.XGetImage.argtypes + [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
dpy = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(dpy)
width, height = x11.XDisplayWidth(dpy, 0), x11.XDisplayHeight(dpy, 0)
row = x11.XGetImage(dpy, root, 0, 0, width, 1, 0xFFFFFFFF, 2)  # ZPixmap, reused for every read
def colours():
    seen = set()
    for k in range(1, 9):
        x11.XGetSubImage(dpy, root, 0, height * k // 9, width, 1, 0xFFFFFFFF, 2, row, 0, 0)
        for x in range(0, width, 7):
            seen.add(x11.XGetPixel(row, x, 0))
    return len(seen)
start = time.monotonic()
proc = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
ms = None
try:
    while time.monotonic() - start < 20:
        if colours() > 8:
            ms = int((time.monotonic() - start) * 1000)
            break
        time.sleep(0.005)
finally:
    proc.kill()
    proc.wait()
print(ms if ms is not None else 20000)
PY
}

median() { sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

measure_first() {
  local runs=()
  for _ in 1 2 3 4 5; do runs+=("$(first_frame "$@")"); sleep 0.3; done
  printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p
}

# "peak-MB cpu-per-second" of a 14-second run: the peak over the whole run,
# the CPU over 8 s of it once the level stands (start-up work would
# otherwise count as idling). SIGTERM ends both games through SDL's quit; a
# background job's SIGINT is ignored.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
measure_run() {
  local report="$work/time.txt"
  # Two seconds past the last sample: the game must still be there when it
  # is read (finding its process takes a moment).
  ( exec /usr/bin/time -v timeout -k 3 -s TERM 14 "$@" >/dev/null 2>"$report" ) &
  local timer=$! stopper="" game="" t0 t1
  for _ in $(seq 50); do
    stopper=$(pgrep -o -P "$timer"); [ -n "$stopper" ] && game=$(pgrep -o -P "$stopper")
    [ -n "$game" ] && break
    sleep 0.1
  done
  sleep 4
  t0=$(cpu_ticks "$game")
  sleep 8
  t1=$(cpu_ticks "$game")
  [ -n "$game" ] && [ "$t1" -ge "$t0" ] && [ "$t1" -gt 0 ] ||
    echo "compare-supertux: $1 ended early or was not found; its idle CPU is wrong" >&2
  wait "$timer" || true
  local rss hz
  hz=$(getconf CLK_TCK)
  rss=$(sed -n 's/^\s*Maximum resident set size (kbytes): \([0-9]*\)$/\1/p' "$report")
  awk -v r="$rss" -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN { printf "%.1f %.3f\n", r / 1024, (b - a) / hz / 8 }'
}

data="$work/hopscape"
mkdir -p "$data"
"$build/hopscape-sim" settings set FirstLevelTutorial 1 --data-dir "$data" >/dev/null 2>&1 || true

hop_first=$(measure_first "$game" --data-dir "$data")
tux=("$supertux" --renderer sdl --window --geometry 1280x720)
tux_first=$(measure_first "${tux[@]}")
read -r hop_mb hop_cpu < <(measure_run "$game" --data-dir "$data" --level 1)
read -r tux_mb tux_cpu < <(measure_run "${tux[@]}" "$level")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
printf '%-14s %10s %10s %8s %s\n' "" Hopscape SuperTux ratio aim
printf '%-14s %8s ms %8s ms %8s %s\n' "first frame" "$hop_first" "$tux_first" "$(ratio "$hop_first" "$tux_first")" "<= 0.3"
printf '%-14s %8s MB %8s MB %8s %s\n' "peak resident" "$hop_mb" "$tux_mb" "$(ratio "$hop_mb" "$tux_mb")" "<= 0.4"
printf '%-14s %10s %10s %8s %s\n' "idle CPU s/s" "$hop_cpu" "$tux_cpu" "$(ratio "$hop_cpu" "$tux_cpu")" "<= 0.25"
