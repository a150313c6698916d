/*
 * Builds the Match from the injected collaborators and guards access to it: Construct must run
 * before Start or any forwarded call, because both Model overloads throw while the optional is
 * empty.
 */
#include "Gomoku/Level.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"

namespace gomoku {

void Level::Construct(IBoardView& boardView, ITurnIndicator& turnIndicator,
                      ISoundPlayer& soundPlayer, IGameSettings& settings,
                      ISuspendRepository& suspendRepository, GomokuAI& ai) {
  // The context holds references, so the collaborators must outlive this component's match. A
  // second Construct destroys the earlier Match, its board and history included.
  _match.emplace(MatchContext{boardView, turnIndicator, soundPlayer, settings, suspendRepository, ai});
}

namespace {

constexpr const char* NotConstructed = "Gomoku Level used before it was constructed";

}  // namespace

Match& Level::Model() {
  if (!_match) throw engine::InvalidOperationError(NotConstructed);
  return *_match;
}

const Match& Level::Model() const {
  if (!_match) throw engine::InvalidOperationError(NotConstructed);
  return *_match;
}

void Level::Start() {
  // A failed injection is already logged by the engine; a match without its views cannot start.
  if (!_match) {
    engine::Debug::LogError("Gomoku Level has no collaborators; the match does not start");
    return;
  }
  _match->Start();
}

}  // namespace gomoku
