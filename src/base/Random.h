// The random source every roll of the game goes through. It is injected so
// tests and headless runs draw repeatable numbers. Standard C++ only, so the
// data layers can take one too.
#pragma once

namespace mg {

class Random {
  public:
    virtual ~Random() = default;
    // Uniform in [0, 1], both ends included.
    virtual float Value() = 0;
    // Uniform in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    virtual int Range(int min, int maxExclusive) = 0;
};

}  // namespace mg
