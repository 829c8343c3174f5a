#pragma once

// Remembered results of a psychrometric routine, keyed by the bits of its two
// inputs and the unit switch (so -0 and 0, or two NaNs, are told apart exactly).
// An open-addressed table: the look-up is on the air handler's inner loop.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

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
    if (slots_.empty()) return nullptr;
    const Bits k = bits(key);
    for (std::size_t i = hash(k) & mask();; i = (i + 1) & mask()) {
      const Slot& s = slots_[i];
      if (!s.used) return nullptr;
      if (s.key == k) return &s.result;
    }
  }

  void keep(const Key& key, const Result& result) {
    if (slots_.empty() || 2 * (used_ + 1) > slots_.size()) grow();
    const Bits k = bits(key);
    std::size_t i = hash(k) & mask();
    while (slots_[i].used && !(slots_[i].key == k)) i = (i + 1) & mask();
    if (!slots_[i].used) ++used_;
    slots_[i] = {k, result, true};
  }

 private:
  static constexpr std::size_t kFirstSize = 1024;
  static constexpr std::size_t kMaxSize = std::size_t{1} << 18;  // bounded memory on odd inputs
  struct Bits {
    std::uint32_t x, y;
    int unit_switch;
    bool operator==(const Bits&) const = default;
  };
  struct Slot {
    Bits key;
    Result result;
    bool used;
  };
  static Bits bits(const Key& k) {
    return {std::bit_cast<std::uint32_t>(k.x), std::bit_cast<std::uint32_t>(k.y), k.unit_switch};
  }
  static std::size_t hash(const Bits& b) {
    std::uint64_t h = (std::uint64_t{b.x} << 32 | b.y) ^ static_cast<std::uint32_t>(b.unit_switch);
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32);
  }
  std::size_t mask() const { return slots_.size() - 1; }

  void grow() {
    const std::size_t size = slots_.empty() ? kFirstSize : slots_.size() * 2;
    if (size > kMaxSize) {  // start again rather than grow without end
      slots_.assign(slots_.size(), Slot{});
      used_ = 0;
      return;
    }
    std::vector<Slot> old(size, Slot{});
    old.swap(slots_);
    used_ = 0;
    for (const Slot& s : old)
      if (s.used) keep_new(s.key, s.result);
  }
  void keep_new(const Bits& k, const Result& result) {
    std::size_t i = hash(k) & mask();
    while (slots_[i].used) i = (i + 1) & mask();
    slots_[i] = {k, result, true};
    ++used_;
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace kvz
