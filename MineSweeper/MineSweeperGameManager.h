#pragma once
/// The Minesweeper game state that outlives the scenes (flag mode, sound, pause, game over) and
/// the event hub through which the cells announce the end of a game to the screens.
#include <any>
#include <concepts>
#include <cstddef>
#include <map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "MineSweeper/EventType.h"
#include "MineSweeper/IGameEventListener.h"
#include "Shared/PersistentSingleton.h"

namespace minesweeper {

/// One per process; a later copy removes itself. It listens for GAMEOVER itself.
class MineSweeperGameManager final : public shared::PersistentSingleton<MineSweeperGameManager>,
                                     public IGameEventListener {
 public:
  bool IsFlagMode() const { return _isFlagMode; }
  void SetFlagMode(bool on) { _isFlagMode = on; }
  bool IsSoundOn() const { return _isSoundOn; }
  void SetSoundOn(bool on) { _isSoundOn = on; }
  bool IsPause() const { return _isPause; }
  void SetPause(bool paused) { _isPause = paused; }
  bool IsGameOver() const { return _isGameOver; }
  void SetGameOver(bool over) { _isGameOver = over; }
  /// A new board starts afresh: not over, not paused, flag mode off. The sound switch stays.
  void StartNewBoard();

  /// Appends a listener to that event's list, creating the list on first use. The listener is
  /// skipped once its component has been destroyed.
  template <class T>
  requires std::derived_from<T, engine::Component> && std::derived_from<T, IGameEventListener>
  void AddListener(EVENT_TYPE eventType, T* listener) {
    AddListener(eventType, engine::Ref<engine::Component>(listener), static_cast<IGameEventListener*>(listener));
  }
  void AddListener(EVENT_TYPE eventType, engine::Ref<engine::Component> owner, IGameEventListener* listener);
  /// Calls every listener of that event in the order added, skipping those that no longer exist.
  /// Listeners added meanwhile wait for the next post.
  void PostNotification(EVENT_TYPE eventType, engine::Component* sender, const std::any& param = {});
  /// Drops every listener of that event.
  void RemoveEvent(EVENT_TYPE eventType);
  /// Drops listeners that no longer exist and events left without listeners; runs after every
  /// scene load.
  void RemoveRedundancies();

  /// The entries kept for an event, including those whose listener is gone until the next prune.
  std::size_t ListenerEntryCount(EVENT_TYPE eventType) const;
  bool HasEvent(EVENT_TYPE eventType) const { return _listeners.contains(eventType); }

  void OnEvent(EVENT_TYPE eventType, engine::Component* sender, const std::any& param) override;

 protected:
  void Awake() override;

 private:
  struct Entry {
    engine::Ref<engine::Component> owner;
    IGameEventListener* listener = nullptr;
  };

  bool _isFlagMode = false;
  bool _isSoundOn = true;
  bool _isPause = false;
  bool _isGameOver = false;
  std::map<EVENT_TYPE, std::vector<Entry>> _listeners;
};

}  // namespace minesweeper
