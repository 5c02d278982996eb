// The game's sounds, made by our own code at start instead of shipped as
// files: a short click, a softer second click, a two-note coin ding, a soft
// explosion and a gentle music loop. Each returns interleaved signed 16-bit
// samples at the given rate and channel count, the format the mixer was opened
// with, so the samples can be handed to it as they are.
//
// Every effect is a few oscillators shaped by exponential envelopes; the music
// is eight bars over a I-vi-IV-V progression (a soft pad, a round bass and a
// plucked arpeggio) rendered into a ring buffer so note tails wrap around and
// the loop point is seamless.
#pragma once

#include "engine/audio/ClipTable.h"

namespace mg::synth {

using engine::PcmFormat;
using engine::Samples;

Samples Click(const PcmFormat& format);
Samples SecondClick(const PcmFormat& format);
Samples Coin(const PcmFormat& format);
Samples Explosion(const PcmFormat& format);
Samples MusicLoop(const PcmFormat& format);

}  // namespace mg::synth
