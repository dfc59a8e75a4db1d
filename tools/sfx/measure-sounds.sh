#!/bin/sh
# Prints length, peak and RMS of every rendered WAV under a build's assets
# folder, as table rows for levels/assets/SOUND.md. Needs sox.
#   tools/sfx/measure-sounds.sh BUILD_DIR/assets
set -eu
dir=${1:?usage: measure-sounds.sh ASSETS_DIR}
printf '| Slot | Length s | Peak dBFS | RMS dBFS |\n|---|---|---|---|\n'
for wav in "$dir"/sounds/*.wav "$dir"/music/*.wav; do
  [ -f "$wav" ] || continue
  sox "$wav" -n stats 2>&1 | awk -v name="$(basename "$wav" .wav)" '
    /^Pk lev dB/ { pk = $4 } /^RMS lev dB/ { rms = $4 } /^Length s/ { len = $3 }
    END { printf "| %s | %.3f | %.1f | %.1f |\n", name, len, pk, rms }'
done
