// Oscillators, envelopes and a ring buffer for the music (SoundSynth.h).
// Everything is computed in float mono and converted once at the end, with
// deterministic noise so every run produces the same samples.
#include "game/look/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace mg::synth {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// A mono float buffer; converted to the output format at the end.
using Mono = std::vector<float>;

Mono Buffer(const PcmFormat& format, double seconds) {
    return Mono(static_cast<std::size_t>(seconds * format.sampleRate), 0.0f);
}

// Small deterministic noise, so every run sounds the same.
class Noise {
  public:
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    std::uint32_t state_ = 0x9E3779B9u;
};

// Peak-normalises to the given level and spreads to every channel, with a
// soft knee so summed voices never click when they pile up.
Samples ToPcm(const Mono& mono, const PcmFormat& format, float level) {
    float peak = 1e-6f;
    for (float v : mono) {
        peak = std::max(peak, std::abs(v));
    }
    const float gain = level / peak;
    Samples out;
    out.reserve(mono.size() * static_cast<std::size_t>(format.channels));
    for (float v : mono) {
        const float shaped = std::tanh(v * gain * 1.2f) / std::tanh(1.2f);
        const auto sample = static_cast<std::int16_t>(std::lround(shaped * 32000.0f));
        for (int c = 0; c < format.channels; ++c) {
            out.push_back(sample);
        }
    }
    return out;
}

// A short fade at both ends so no effect starts or stops with a pop.
void Declick(Mono& mono, const PcmFormat& format) {
    const std::size_t ramp =
        std::min(mono.size() / 2, static_cast<std::size_t>(format.sampleRate * 0.002));
    for (std::size_t i = 0; i < ramp; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(ramp);
        mono[i] *= t;
        mono[mono.size() - 1 - i] *= t;
    }
}

// A pitched tick whose frequency glides from `from` to `to` Hz.
Mono Tick(const PcmFormat& format, double from, double to, double decay, double seconds,
          float noiseAmount) {
    Mono mono = Buffer(format, seconds);
    Noise noise;
    double phase = 0.0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const double t = static_cast<double>(i) / format.sampleRate;
        const double frequency = to + (from - to) * std::exp(-t / (decay * 0.5));
        phase += kTau * frequency / format.sampleRate;
        const double envelope = std::exp(-t / decay);
        const double transient = std::exp(-t / 0.002) * noiseAmount * noise.Next();
        mono[i] = static_cast<float>(envelope * std::sin(phase) + transient);
    }
    Declick(mono, format);
    return mono;
}

// A bell-like partial stack: fundamental, a bright octave and a faint fifth
// above it, each with its own decay.
void AddBell(Mono& mono, const PcmFormat& format, double start, double frequency, double decay,
             float level) {
    const auto first = static_cast<std::size_t>(start * format.sampleRate);
    for (std::size_t i = first; i < mono.size(); ++i) {
        const double t = static_cast<double>(i - first) / format.sampleRate;
        const double attack = std::min(1.0, t / 0.003);
        const double value =
            std::sin(kTau * frequency * t) * std::exp(-t / decay) +
            0.35 * std::sin(kTau * frequency * 2.0 * t) * std::exp(-t / (decay * 0.5)) +
            0.12 * std::sin(kTau * frequency * 3.0 * t) * std::exp(-t / (decay * 0.3));
        mono[i] += static_cast<float>(level * attack * value);
    }
}

double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds a voice into a ring buffer: whatever rings past the end wraps to the
// start, which is what makes the loop seamless.
template <class Voice>
void AddWrapped(Mono& ring, const PcmFormat& format, double start, double seconds, Voice voice) {
    const auto first = static_cast<std::size_t>(start * format.sampleRate);
    const auto count = static_cast<std::size_t>(seconds * format.sampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / format.sampleRate;
        ring[(first + i) % ring.size()] += static_cast<float>(voice(t));
    }
}

}  // namespace

Samples Click(const PcmFormat& format) {
    return ToPcm(Tick(format, 2400.0, 1300.0, 0.012, 0.06, 0.35f), format, 0.55f);
}

Samples SecondClick(const PcmFormat& format) {
    return ToPcm(Tick(format, 1300.0, 650.0, 0.02, 0.09, 0.2f), format, 0.5f);
}

Samples Coin(const PcmFormat& format) {
    // B5 then E6: the rising fourth everyone hears as "coin".
    Mono mono = Buffer(format, 0.6);
    AddBell(mono, format, 0.0, 987.77, 0.06, 0.7f);
    AddBell(mono, format, 0.075, 1318.51, 0.2, 1.0f);
    Declick(mono, format);
    return ToPcm(mono, format, 0.6f);
}

Samples Explosion(const PcmFormat& format) {
    // Low-passed noise whose cutoff falls as it fades, over a sinking thump:
    // a soft "poof" rather than a bang, since it plays on every unlock.
    Mono mono = Buffer(format, 1.1);
    Noise noise;
    double low = 0.0;
    double lower = 0.0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const double t = static_cast<double>(i) / format.sampleRate;
        const double cutoff = 200.0 + 2600.0 * std::exp(-t / 0.12);
        const double alpha = 1.0 - std::exp(-kTau * cutoff / format.sampleRate);
        low += alpha * (noise.Next() - low);
        lower += alpha * (low - lower);
        const double rumble = lower * std::exp(-t / 0.32);
        const double thump =
            std::sin(kTau * (45.0 + 60.0 * std::exp(-t / 0.08)) * t) * std::exp(-t / 0.18);
        const double attack = std::min(1.0, t / 0.006);
        mono[i] = static_cast<float>(attack * (2.2 * rumble + 0.8 * thump));
    }
    Declick(mono, format);
    return ToPcm(mono, format, 0.5f);
}

Samples MusicLoop(const PcmFormat& format) {
    constexpr double kBeat = 60.0 / 92.0;
    constexpr int kBars = 8;
    constexpr double kBar = 4.0 * kBeat;
    Mono ring = Buffer(format, kBars * kBar);

    // C, Am, F, G: one chord per bar, twice round. Notes as MIDI numbers.
    constexpr std::array<std::array<int, 3>, 4> kChords{
        {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    constexpr std::array<int, 4> kRoots{48, 45, 41, 43};
    // Arpeggio steps through the chord and an octave up, eighth notes.
    constexpr std::array<int, 8> kPattern{0, 1, 2, 3, 2, 1, 2, 4};

    for (int bar = 0; bar < kBars; ++bar) {
        const int chord = bar % 4;
        const double barStart = bar * kBar;

        // Pad: three soft sines with slow swell, a touch of detune for warmth.
        for (int note : kChords[chord]) {
            const double hz = NoteHz(note);
            AddWrapped(ring, format, barStart, kBar + 0.6, [hz](double t) {
                const double swell =
                    std::min(1.0, t / 0.35) * std::exp(-std::max(0.0, t - kBar) / 0.25);
                return 0.05 * swell * (std::sin(kTau * hz * t) + std::sin(kTau * hz * 1.003 * t));
            });
        }

        // Bass on beats one and three.
        for (int beat : {0, 2}) {
            const double hz = NoteHz(kRoots[chord]);
            AddWrapped(ring, format, barStart + beat * kBeat, 1.4, [hz](double t) {
                const double envelope = std::min(1.0, t / 0.01) * std::exp(-t / 0.45);
                return 0.22 * envelope *
                       (std::sin(kTau * hz * t) + 0.2 * std::sin(kTau * hz * 2.0 * t));
            });
        }

        // Plucked arpeggio, a marimba-like tone; the last bar of each half
        // rests on its final beat so the phrase breathes.
        for (int step = 0; step < 8; ++step) {
            if (bar % 4 == 3 && step >= 6) {
                continue;
            }
            const int index = kPattern[static_cast<std::size_t>(step)];
            const int note = index < 3 ? kChords[chord][static_cast<std::size_t>(index)] + 12
                                       : kChords[chord][static_cast<std::size_t>(index - 3)] + 24;
            const double hz = NoteHz(note);
            const double level = step % 2 == 0 ? 0.11 : 0.08;
            AddWrapped(ring, format, barStart + step * kBeat * 0.5, 0.9, [hz, level](double t) {
                const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / 0.22);
                return level * envelope *
                       (std::sin(kTau * hz * t) +
                        0.25 * std::sin(kTau * hz * 4.0 * t) * std::exp(-t / 0.04));
            });
        }
    }
    return ToPcm(ring, format, 0.45f);
}

}  // namespace mg::synth
