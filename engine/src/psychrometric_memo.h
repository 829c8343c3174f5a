#pragma once

// Remembered results of a psychrometric routine, keyed by the bits of its two
// inputs and the unit switch (so -0 and 0, or two NaNs, are told apart exactly).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace kvz {

class PsychrometricMemo {
 public:
  struct Key {
    float x, y;
    int unit_switch;
  };
  struct Result {
    float a, b, c, d;
  };

  const Result* find(const Key& key) const {
    auto it = results_.find(bits(key));
    return it == results_.end() ? nullptr : &it->second;
  }
  void keep(const Key& key, const Result& result) {
    if (results_.size() >= kMaxKept) results_.clear();  // bounded memory on odd inputs
    results_.emplace(bits(key), result);
  }

 private:
  static constexpr std::size_t kMaxKept = 1 << 16;
  struct Bits {
    std::uint32_t x, y;
    int unit_switch;
    bool operator==(const Bits&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Bits& b) const {
      std::uint64_t h = (std::uint64_t{b.x} << 32 | b.y) * 0x9E3779B97F4A7C15ull;
      return static_cast<std::size_t>(h ^ (h >> 29) ^ static_cast<std::uint64_t>(b.unit_switch));
    }
  };
  static Bits bits(const Key& k) {
    return {std::bit_cast<std::uint32_t>(k.x), std::bit_cast<std::uint32_t>(k.y), k.unit_switch};
  }
  std::unordered_map<Bits, Result, Hash> results_;
};

}  // namespace kvz
