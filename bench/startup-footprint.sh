#!/usr/bin/env bash
# Start-up and footprint of the game in a real window under Xvfb, measured
# with public tools: the time to the menu's first frame (printed by the game
# with --print-first-frame), the resident memory and the CPU time per second
# while a level idles at 60 frames per second in the software renderer.
# Aims: first frame within 350 ms, under 60 MB resident in a level, under
# 0.3 CPU seconds per second idle.
# Usage: bench/startup-footprint.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
game="$build/hopscape"
[ -x "$game" ] || { echo "startup-footprint: no $game; build it first (./scripts/play builds build/release)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "startup-footprint: Xvfb is missing (scripts/setup-deps installs it)" >&2; exit 1; }

display=:$((90 + RANDOM % 9))
# A screen larger than the window: on a 1280x720 screen the game shrinks its
# window to fit the usable area (1152x648), which is not the size measured.
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
data=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
# SDL would otherwise draw through a software OpenGL at several times the cost.
export DISPLAY=$display SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

# 1. First frame of the menu, over five launches (median).
times=()
for i in 1 2 3 4 5; do
  out=$(timeout 10 "$game" --data-dir "$data" --print-first-frame 2>/dev/null & pid=$!; sleep 2; kill $pid 2>/dev/null; wait $pid 2>/dev/null || true)
  ms=$(printf '%s\n' "$out" | sed -n 's/^first-frame \([0-9]*\)$/\1/p' | head -n1)
  [ -n "$ms" ] && times+=("$ms")
done
[ ${#times[@]} -gt 0 ] || { echo "startup-footprint: the game printed no first frame" >&2; exit 1; }
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (${#times[@]} + 1) / 2 ))p")
echo "first frame of the menu: ${median} ms (runs: ${times[*]}; aim 350 ms)"

# 2. A level idling for ten seconds: peak resident memory and CPU seconds,
# first under the tutorial's overlay (a fresh save), then playing (the
# tutorial done: the level's song plays, the controls show).
idle() {
  local report rss_kb user sys cpu
  report=$(mktemp)
  ( /usr/bin/time -v timeout -s INT 12 "$game" --data-dir "$data" --level 1 >/dev/null 2>"$report" ) || true
  rss_kb=$(sed -n 's/^\s*Maximum resident set size (kbytes): \([0-9]*\)$/\1/p' "$report")
  user=$(sed -n 's/^\s*User time (seconds): \([0-9.]*\)$/\1/p' "$report")
  sys=$(sed -n 's/^\s*System time (seconds): \([0-9.]*\)$/\1/p' "$report")
  cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", (u + s) / 12 }')
  echo "level 1 idling, $1: peak resident $((rss_kb / 1024)) MB (aim 60 MB), ${cpu} CPU s per s (aim 0.3)"
  rm -f "$report"
}
idle "tutorial"
"$build/hopscape-sim" settings set FirstLevelTutorial 1 --data-dir "$data" >/dev/null
idle "playing"
