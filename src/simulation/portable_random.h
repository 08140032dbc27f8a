// A seeded random generator whose output is the same on every platform and standard library:
// xoshiro256** seeded through splitmix64, with integer ranges drawn by rejection so that no
// library distribution (whose mapping differs between implementations) is involved.
#pragma once

#include <array>
#include <cstdint>

namespace karvane {

class PortableRandom {
 public:
  explicit PortableRandom(std::uint64_t seed) {
    for (auto& word : state_) word = SplitMix(seed);
  }

  // A generator for one item (a board, a table) of a run: the same seed and index always give the
  // same stream, whatever order or thread the items are made in.
  static PortableRandom ForItem(std::uint64_t seed, std::uint64_t stream, std::uint64_t index) {
    std::uint64_t mix = seed ^ (stream * 0x9E3779B97F4A7C15ull);
    mix = SplitMix(mix) ^ index;
    return PortableRandom(SplitMix(mix));
  }

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }

  // Uniform in 0..n-1 (n > 0), without bias.
  std::uint32_t Below(std::uint32_t n) {
    const std::uint64_t limit = (0x100000000ull / n) * n;  // largest multiple of n within 2^32
    for (;;) {
      const std::uint64_t x = Next() >> 32;
      if (x < limit) return static_cast<std::uint32_t>(x % n);
    }
  }

  // Uniform in [0, 1) with 53 bits.
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

  // True with probability p.
  bool Chance(double p) { return Unit() < p; }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::array<std::uint64_t, 4> state_{};
};

}  // namespace karvane
