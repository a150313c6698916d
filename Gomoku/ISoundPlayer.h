#pragma once
#include <string_view>

namespace gomoku {

/// The Gomoku sound player, as far as the match model uses it.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void PlaySE(std::string_view seName, bool loop) = 0;
};

}  // namespace gomoku
