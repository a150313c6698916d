#pragma once
/// A cell of a Reversi board, used as a value and as a dictionary key.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace reversi {

/// One cell: x is the first grid index, z the second, both 0 to size - 1.
struct Position {
  std::int32_t x = 0;
  std::int32_t z = 0;

  constexpr bool Equals(const Position& other) const { return x == other.x && z == other.z; }
  constexpr bool operator==(const Position&) const = default;
  constexpr std::int32_t GetHashCode() const { return x ^ z; }
};

}  // namespace reversi

template <>
struct std::hash<reversi::Position> {
  std::size_t operator()(const reversi::Position& p) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(p.GetHashCode()));
  }
};
