#pragma once

// Remembered results of a pure routine that the run calls again and again with
// the same arguments (every hour of every pass). The key is the arguments'
// bits, so -0 and 0, or two NaNs, are told apart exactly and a remembered
// result is the one the routine would compute. A call that fails is not
// remembered: it fails again. An open-addressed table: the look-up sits on
// the inner loops.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kvz {

template <std::size_t Words, typename Result>
class RoutineMemo {
 public:
  using Key = std::array<std::uint32_t, Words>;

  static std::uint32_t word(float v) { return std::bit_cast<std::uint32_t>(v); }
  static std::uint32_t word(int v) { return static_cast<std::uint32_t>(v); }
  // A code of up to 3 characters and its length.
  static std::uint32_t word(std::string_view code) {
    std::uint32_t w = static_cast<std::uint32_t>(code.size() > 3 ? 0xFF : code.size()) << 24;
    for (std::size_t i = 0; i < code.size() && i < 3; ++i)
      w |= static_cast<std::uint32_t>(static_cast<unsigned char>(code[i])) << (8 * i);
    return w;
  }

  const Result* find(const Key& key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = hash(key) & mask();; i = (i + 1) & mask()) {
      const Slot& s = slots_[i];
      if (!s.used) return nullptr;
      if (same(s.key, key)) return &s.result;
    }
  }

  void keep(const Key& key, const Result& result) {
    if (slots_.empty() || 4 * (used_ + 1) > 3 * slots_.size()) grow();
    std::size_t i = hash(key) & mask();
    while (slots_[i].used && !same(slots_[i].key, key)) i = (i + 1) & mask();
    if (!slots_[i].used) ++used_;
    slots_[i] = {key, result, true};
  }

 private:
  static constexpr std::size_t kFirstSize = 1024;
  static constexpr std::size_t kMaxSize = std::size_t{1} << 18;  // bounded memory on odd inputs
  struct Slot {
    Key key;
    Result result;
    bool used;
  };
  static std::size_t hash(const Key& key) {
    std::uint64_t h = 0x243F6A8885A308D3ull;
    for (std::uint32_t w : key) h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32);
  }
  static bool same(const Key& a, const Key& b) {
    std::uint32_t diff = 0;
    for (std::size_t i = 0; i < Words; ++i) diff |= a[i] ^ b[i];
    return diff == 0;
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
      if (s.used) keep(s.key, s.result);
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace kvz
