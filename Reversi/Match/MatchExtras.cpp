/*
 * Runs the optional aids of a match: the last-move marker, the best-move hint and keyboard play.
 * Each component reads the current options every frame, so a switch takes effect without a
 * restart, and compares them with the game's state before showing or hiding its marker. The hint
 * searches on a worker and uses the board's version to tell whether the answer still applies.
 * Keyboard play sends its moves to the manager and its menu keys to the menu presenter.
 */
#include "Reversi/Match/MatchExtras.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Worker.h"
#include "Engine/Input/Input.h"
#include "Reversi/AI.h"
#include "Reversi/Game/ReversiGameSettings.h"
#include "Reversi/Game/SoundConstants.h"
#include "Reversi/Match/BoardPointer.h"
#include "Reversi/Match/ReversiGameManager.h"
#include "Reversi/Match/ReversiMenuPresenter.h"
#include "Reversi/Match/ReversiPresenter.h"
#include "Reversi/Match/ReversiSoundSettingsPresenter.h"

namespace reversi {

namespace {

const ReversiOptions& CurrentOptions() {
  // Static, because the function returns a reference that must outlive the call.
  static const ReversiOptions none;
  ReversiGameSettings* settings = ReversiGameSettings::Instance();
  return settings != nullptr ? settings->Options() : none;
}

/// Puts a marker on a cell of the board (just above the squares) and shows it.
void MarkCell(engine::GameObject& marker, const BoardPointer* board, Position cell) {
  // Without a board the marker is still shown, wherever it already stands.
  if (board != nullptr) marker.GetTransform().SetPosition(board->CellCentre(cell.x, cell.z));
  if (!marker.ActiveSelf()) marker.SetActive(true);
}

void Unmark(const engine::Ref<engine::GameObject>& marker) {
  if (marker && marker->ActiveSelf()) marker->SetActive(false);
}

}  // namespace

// --- last move -----------------------------------------------------------------------------------

void LastMoveMarker::Update() {
  const ReversiGameManager* manager = _gameManager.Get();
  const std::optional<Position> last =
      CurrentOptions().lastMoveMarker && manager != nullptr ? manager->LastMove() : std::nullopt;
  // Touches the marker just when the move to show has changed, including when the option is
  // switched.
  if (_shown == last.has_value() && _shownAt == last) return;
  _shown = last.has_value();
  _shownAt = last;
  if (!_marker) return;
  if (last) {
    MarkCell(*_marker, _boardPointer.Get(), *last);
  } else {
    Unmark(_marker);
  }
}

// --- best move hint ------------------------------------------------------------------------------

void BestMoveHint::Update() {
  const ReversiGameManager* manager = _gameManager.Get();
  const bool inGame = _presenter && _presenter->State() == ReversiPresenter::ReversiState::InGame;
  // CanMove keeps the search from being asked for a move in a position that has none.
  const bool wanted = CurrentOptions().bestMoveHint && manager != nullptr && inGame && !manager->IsAITurn() &&
                      manager->GetBoard().CanMove();
  if (!wanted) {
    ShowAt(std::nullopt);
    return;
  }
  // One search per version: later frames stop here, both while it runs and once its answer is
  // shown.
  if (_askedFor == manager->Version()) return;
  ShowAt(std::nullopt);
  // Noted before the search starts, so the next frame does not start a second one. The old hint is
  // hidden first, as it belongs to an earlier position.
  _askedFor = manager->Version();
  StartCoroutine(Search(manager->Version()));
}

engine::Routine BestMoveHint::Search(std::uint64_t version) {
  // A copy, which the lambda copies again, so the worker does not read the live board while the
  // match changes it.
  const Board position = _gameManager->GetBoard();
  const Position best = co_await engine::RunOnWorker([position] { return AI::Think(position, HintLevel); });
  // Dropped when the position moved on, or the hint was switched off, while it searched.
  const ReversiGameManager* manager = _gameManager.Get();
  // The manager is fetched again because it may have gone during the wait. Switching the hint off
  // resets _askedFor, which then no longer equals the version, so a late answer is dropped.
  if (manager == nullptr || manager->Version() != version || _askedFor != version) co_return;
  ShowAt(best);
}

void BestMoveHint::ShowAt(std::optional<Position> cell) {
  if (!cell) {
    if (_shown) {
      _shown = false;
      Unmark(_marker);
    }
    // Forgetting the version lets the same position be searched again when the hint is switched
    // back on. While the option stays on, the version is kept.
    if (!CurrentOptions().bestMoveHint) _askedFor.reset();
    return;
  }
  _cell = cell;
  _shown = true;
  if (_marker) MarkCell(*_marker, _boardPointer.Get(), *cell);
}

void BestMoveHint::WriteState(engine::StateWriter& state) const {
  const std::optional<Position> shown = Shown();
  state.IntList("cell", shown ? std::vector<int>{shown->x, shown->z} : std::vector<int>{});
}

// --- keyboard ------------------------------------------------------------------------------------

void KeyboardPlay::Update() {
  using engine::Input;
  using engine::Key;
  ReversiMenuPresenter* menu = _menu.Get();
  ReversiPresenter* presenter = _presenter.Get();
  const bool inGame = presenter != nullptr && presenter->State() == ReversiPresenter::ReversiState::InGame;
  const bool soundSettingsOpen = _soundSettings && _soundSettings->IsOpen();
  const bool dialogOpen = menu != nullptr && menu->IsDialogOpen();
  // Stored for WriteState, which reports the cursor's cell just while keyboard play is on.
  _on = CurrentOptions().keyboardPlay;

  if (!_on || !inGame) {
    Unmark(_cursorMarker);
  } else if (_cursorMarker) {
    MarkCell(*_cursorMarker, _boardPointer.Get(), _cursor);
  }
  // Comes after the cursor is drawn, so an open dialog or the sound settings block the keys but
  // leave the cursor visible.
  if (!inGame || dialogOpen || soundSettingsOpen || menu == nullptr) return;

  // Escape is handled before the test of _on, so it works without keyboard play too; it then opens
  // the suspend dialog instead of the menu.
  if (Input::GetKeyDown(Key::Escape)) {
    if (menu->IsMenuOpen()) {
      PlaySE(SoundConstants::SEName_Cancel);
      menu->CloseMenu();
    } else if (_on) {
      PlaySE(SoundConstants::SEName_Decision);
      menu->OpenMenu();
    } else {
      menu->OpenSuspendDialog();
    }
    // Ends the frame, so a key pressed together with Escape does not also move or place.
    return;
  }
  if (!_on || menu->IsMenuOpen()) return;
  // Up is +z, away from the corner of cell (0, 0). The arrows are tested separately, so Up and
  // Right in one frame move the cursor diagonally in two steps.
  if (Input::GetKeyDown(Key::Up)) MoveCursor(0, 1);
  if (Input::GetKeyDown(Key::Down)) MoveCursor(0, -1);
  if (Input::GetKeyDown(Key::Left)) MoveCursor(-1, 0);
  if (Input::GetKeyDown(Key::Right)) MoveCursor(1, 0);
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space)) PlaceCursor();
  // The pass goes through the presenter, and just when it allows one.
  if (Input::GetKeyDown(Key::P) && presenter->CanPass()) presenter->PressPass();
}

void KeyboardPlay::MoveCursor(int dx, int dz) {
  constexpr int Last = ReversiGameManager::BoardSize - 1;
  // At x = 0 a step left gives -1, clamped back to 0; the cursor is then unchanged and the method
  // returns without a sound.
  const Position moved{std::clamp(_cursor.x + dx, 0, Last), std::clamp(_cursor.z + dz, 0, Last)};
  if (moved == _cursor) return;
  _cursor = moved;
  PlaySE(SoundConstants::SEName_Cursor);
  // Moves the marker at once, since Update drew it at the old cell earlier in this frame.
  if (_cursorMarker) MarkCell(*_cursorMarker, _boardPointer.Get(), _cursor);
}

void KeyboardPlay::PlaceCursor() {
  // Takes the same path as a touch in BoardPointer; whether the square can be played is not
  // checked here.
  if (_gameManager) _gameManager->PlayerClick(_cursor.x, _cursor.z);
}

void KeyboardPlay::WriteState(engine::StateWriter& state) const {
  state.IntList("cell", _on ? std::vector<int>{_cursor.x, _cursor.z} : std::vector<int>{});
}

}  // namespace reversi
