#pragma once
/// The mistake counter on the game screen, as the mistake limit drives it.
namespace sudoku {

class IMissCountView {
 public:
  virtual ~IMissCountView() = default;
  virtual void SetMissText(int missCount, int maxMissCount) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace sudoku
