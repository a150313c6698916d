#pragma once
/// The match's extras, each off until the player switches it on in the sound settings: a marker
/// on the last disk placed, a hint of the strongest level's move on the person's turn (searched
/// on a worker thread), and play by keyboard. With keyboard play off, the back key (Escape) asks
/// whether to stop the match.
#include <cstdint>
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Reversi/Position.h"

namespace engine {
class GameObject;
}

namespace reversi {

class BoardPointer;
class ReversiGameManager;
class ReversiMenuPresenter;
class ReversiPresenter;
class ReversiSoundSettingsPresenter;

/// A ring around the last disk placed.
class LastMoveMarker : public engine::Component {
 public:
  engine::Ref<ReversiGameManager> _gameManager;
  engine::Ref<BoardPointer> _boardPointer;
  engine::Ref<engine::GameObject> _marker;

 protected:
  void Update() override;

 private:
  std::optional<Position> _shownAt;
  bool _shown = false;
};

/// On the person's turn, the square the strongest level would choose glows.
class BestMoveHint : public engine::Component {
 public:
  static constexpr int HintLevel = 10;

  /// The cell the hint shows, if it shows.
  std::optional<Position> Shown() const { return _shown ? _cell : std::nullopt; }
  /// {"cell": [x, z]} while the hint shows, else {"cell": []}.
  void WriteState(engine::StateWriter& state) const override;

  engine::Ref<ReversiGameManager> _gameManager;
  engine::Ref<ReversiPresenter> _presenter;
  engine::Ref<BoardPointer> _boardPointer;
  engine::Ref<engine::GameObject> _marker;

 protected:
  void Update() override;

 private:
  engine::Routine Search(std::uint64_t version);
  void ShowAt(std::optional<Position> cell);

  /// The position version the hint was asked for (searching or found).
  std::optional<std::uint64_t> _askedFor;
  std::optional<Position> _cell;
  bool _shown = false;
};

/// Arrows move a cursor square, Enter or Space places there, P passes when passing is the only
/// move, Escape opens and closes the menu.
class KeyboardPlay : public engine::Component {
 public:
  Position Cursor() const { return _cursor; }
  /// {"cell": [x, z]} while keyboard play is on, else {"cell": []}.
  void WriteState(engine::StateWriter& state) const override;

  engine::Ref<ReversiGameManager> _gameManager;
  engine::Ref<ReversiPresenter> _presenter;
  engine::Ref<ReversiMenuPresenter> _menu;
  engine::Ref<ReversiSoundSettingsPresenter> _soundSettings;
  engine::Ref<BoardPointer> _boardPointer;
  engine::Ref<engine::GameObject> _cursorMarker;

 protected:
  void Update() override;

 private:
  void MoveCursor(int dx, int dz);
  void PlaceCursor();

  Position _cursor{2, 4};
  bool _on = false;
};

}  // namespace reversi
