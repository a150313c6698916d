#pragma once
#include <cstdint>

namespace gomoku {

/// How strongly the computer player rates shapes.
enum class AIDifficulty : std::int32_t {
  Easy = 0,
  Normal = 1,
  Hard = 2,
};

}  // namespace gomoku
