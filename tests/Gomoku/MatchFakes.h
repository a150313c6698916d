/*
 * Supplies fakes for the interfaces a match depends on. The view, turn and sound fakes record the
 * calls they get, in order, for tests to compare; the settings and the saved match are public
 * fields that a test fills before the match starts.
 */
#pragma once
// Recording stand-ins for what the match model talks to.
#include <optional>
#include <string>
#include <vector>

#include "Gomoku/IBoardView.h"
#include "Gomoku/IGameSettings.h"
#include "Gomoku/ISoundPlayer.h"
#include "Gomoku/ISuspendRepository.h"
#include "Gomoku/ITurnIndicator.h"

namespace gomoku::testing {

struct ShownStone {
  int x, y;
  bool isBlack;
  friend bool operator==(const ShownStone&, const ShownStone&) = default;
};

class FakeBoardView final : public IBoardView {
 public:
  void SetStone(int x, int y, bool isBlack) override { shown.push_back({x, y, isBlack}); }
  void UpdateLastStone() override { ++lastStoneUpdates; }
  std::vector<ShownStone> shown;
  int lastStoneUpdates = 0;
};

class FakeTurnIndicator final : public ITurnIndicator {
 public:
  void SwitchTurn(bool isBlack) override { turns.push_back(isBlack); }
  std::vector<bool> turns;
};

class FakeSoundPlayer final : public ISoundPlayer {
 public:
  void PlaySE(std::string_view seName, bool loop) override {
    played.emplace_back(seName);
    // Stays true once a looping sound has been asked for, so one check covers the earlier calls
    // too.
    looped = looped || loop;
  }
  std::vector<std::string> played;
  bool looped = false;
};

class FakeSettings final : public IGameSettings {
 public:
  // The return type is qualified because the method of the same name hides the enum inside this
  // class.
  gomoku::GameMod GameMod() const override { return gameMod; }
  void SetGameMod(gomoku::GameMod value) override { gameMod = value; }
  bool PlayerIsBlack() const override { return playerIsBlack; }
  void SetPlayerIsBlack(bool value) override { playerIsBlack = value; }
  int Level() const override { return level; }
  void SetLevel(int value) override { level = value; }
  gomoku::GameMod gameMod = gomoku::GameMod::Single;
  bool playerIsBlack = true;
  int level = 2;
};

class FakeSuspendRepository final : public ISuspendRepository {
 public:
  bool ExistsContinueData() override { return stored.has_value(); }
  SuspendedMatch Load() override {
    ++loads;
    // Needs a stored record, so callers ask ExistsContinueData first. It returns a copy and leaves
    // the record in place.
    return *stored;
  }
  std::optional<SuspendedMatch> stored;
  int loads = 0;
};

}  // namespace gomoku::testing
