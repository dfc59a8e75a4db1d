#pragma once
// Renders a Song to one looping mono mix.

#include "Pcm.hpp"
#include "Song.hpp"

namespace hopscape::music {

// Exactly song.bars whole bars long. Note tails that run past the end are
// wrapped to the start, so the file loops without a click.
synth::Samples renderSong(const Song& song);

}  // namespace hopscape::music
