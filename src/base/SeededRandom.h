// A Mersenne-twister random source with an explicit seed: the same seed draws
// the same numbers on every machine, which the tests rely on.
#pragma once

#include "base/Random.h"

#include <cstdint>
#include <random>

namespace mg {

class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    float Value() override { return Range(0.0f, 1.0f); }

    float Range(float min, float max) override {
        // Built from 24 random bits so both ends are reachable and every value
        // is an exact float; std::uniform_real_distribution differs across
        // standard libraries.
        const auto bits = static_cast<float>(engine_() >> 8);
        return min + (max - min) * (bits / static_cast<float>((1u << 24) - 1));
    }

    int Range(int min, int maxExclusive) override {
        if (maxExclusive <= min) {
            return min;
        }
        const auto span = static_cast<std::uint32_t>(maxExclusive - min);
        return min + static_cast<int>(engine_() % span);
    }

  private:
    std::mt19937 engine_;
};

}  // namespace mg
