#include "MineSweeper/MineSweeperGameManager.h"

#include <typeinfo>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/RuntimeService.h"

namespace minesweeper {

namespace {

// Prunes the hub once each new scene is built, when the cells of the left scene are gone.
class ListenerPruning final : public engine::RuntimeService {
 public:
  void Watch(MineSweeperGameManager* manager) { _manager = manager; }
  void OnSceneLoaded(engine::Scene& /*scene*/) override {
    if (_manager) _manager->RemoveRedundancies();
  }

 private:
  engine::Ref<MineSweeperGameManager> _manager;
};

}  // namespace

void MineSweeperGameManager::Awake() {
  // The first manager claims the process-wide slot; a copy that a scene brings later removes
  // itself before it hears anything.
  auto& slot = engine::Runtime::Current().GetSingletonSlot(typeid(MineSweeperGameManager));
  if (slot.instance && slot.instance.Get() != this) {
    engine::Object::Destroy(&GetGameObject());
    return;
  }
  slot.instance = this;
  if (!GetTransform().Parent()) engine::Object::DontDestroyOnLoad(&GetGameObject());
  engine::Runtime::Current().GetService<ListenerPruning>().Watch(this);
  AddListener(EVENT_TYPE::GAMEOVER, this);
}

void MineSweeperGameManager::StartNewBoard() {
  _isGameOver = false;
  _isPause = false;
  _isFlagMode = false;
}

void MineSweeperGameManager::AddListener(EVENT_TYPE eventType, engine::Ref<engine::Component> owner,
                                         IGameEventListener* listener) {
  _listeners[eventType].push_back({std::move(owner), listener});
}

void MineSweeperGameManager::PostNotification(EVENT_TYPE eventType, engine::Component* sender, const std::any& param) {
  const auto it = _listeners.find(eventType);
  if (it == _listeners.end()) return;
  // A copy: a listener may add or remove listeners, or the whole event, while it is called.
  const std::vector<Entry> entries = it->second;
  for (const Entry& entry : entries) {
    if (entry.owner) entry.listener->OnEvent(eventType, sender, param);
  }
}

void MineSweeperGameManager::RemoveEvent(EVENT_TYPE eventType) {
  _listeners.erase(eventType);
}

void MineSweeperGameManager::RemoveRedundancies() {
  for (auto it = _listeners.begin(); it != _listeners.end();) {
    std::erase_if(it->second, [](const Entry& entry) { return !entry.owner; });
    it = it->second.empty() ? _listeners.erase(it) : std::next(it);
  }
}

std::size_t MineSweeperGameManager::ListenerEntryCount(EVENT_TYPE eventType) const {
  const auto it = _listeners.find(eventType);
  return it == _listeners.end() ? 0 : it->second.size();
}

void MineSweeperGameManager::OnEvent(EVENT_TYPE eventType, engine::Component* /*sender*/, const std::any& /*param*/) {
  if (eventType == EVENT_TYPE::GAMEOVER) _isGameOver = true;
}

}  // namespace minesweeper
