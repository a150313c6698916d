#pragma once
// Stand-ins for the Sudoku rules' collaborators: a mistake counter that remembers its text, an
// interstitial and a rewarded video that load and close when told, and a sound player that
// records what it was asked to play.
#include <string>
#include <vector>

#include "Packages/SudokuPuzzle/Grid.h"
#include "Packages/SudokuPuzzle/PuzzleFile.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"
#include "Sudoku/Game/IMissCountView.h"
#include "Sudoku/Sound/ISoundPlayer.h"

namespace sudoku::testing {

inline sudokupuzzle::PuzzleEntry Classic() {
  return {
      *sudokupuzzle::ParseGrid("530070000600195000098000060800060003400800001700020006060000280000419005000080079"),
      *sudokupuzzle::ParseGrid("534678912672195348198342567859761423426853791713924856961537284287419635345286179")};
}

class FakeMissCountView : public IMissCountView {
 public:
  void SetMissText(int missCount, int maxMissCount) override {
    text = std::to_string(missCount) + "/" + std::to_string(maxMissCount);
  }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  std::string text;
  bool shown = true;
};

class FakeInterstitial : public ISudokuInterstitial {
 public:
  bool IsLoaded() const override { return loaded; }
  bool Show() override {
    if (!loaded) return false;
    loaded = false;
    ++shown;
    return true;
  }
  engine::Event<>& OnAdClose() override { return closed; }
  void Close() { closed.Raise(); }
  bool loaded = false;
  int shown = 0;
  engine::Event<> closed;
};

class FakeSound : public ISoundPlayer {
 public:
  void Play(const std::string& id) override { played.push_back(id); }
  std::vector<std::string> played;
};

}  // namespace sudoku::testing
