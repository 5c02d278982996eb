// ClipTable: the sounds a game hands the engine's audio, by name. Each entry
// says how to make its samples (the engine synthesises every clip on a worker
// thread at start, so no sound file ships) and whether it is music, which
// loops and sits under the music switch, or an effect, which plays once and
// sits under the effects switch. The engine itself names no sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg::engine {

// The format clips are made in: the one the mixer is opened with, so the
// samples go to it as they are.
struct PcmFormat {
    int sampleRate = 44100;
    int channels = 2;
};

// Interleaved signed 16-bit samples.
using Samples = std::vector<std::int16_t>;

enum class ClipKind {
    Music,
    Effect,
};

struct ClipRecipe {
    std::string name;
    ClipKind kind = ClipKind::Effect;
    // 0 to 1, applied on the mixer channel.
    float volume = 1.0f;
    Samples (*make)(const PcmFormat&) = nullptr;
};

using ClipTable = std::vector<ClipRecipe>;

}  // namespace mg::engine
