#pragma once
/// An event of the ads SDK. The SDK raises its events on its own thread while the game adds and
/// removes handlers on the main thread, so the handler list is guarded: a raise calls the handlers
/// present when it began, outside the lock, and a handler removed meanwhile is not called.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace ads {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using HandlerId = std::uint64_t;

  HandlerId Add(Handler handler) {
    std::lock_guard lock(_mutex);
    _slots.push_back(std::make_shared<Slot>(++_lastId, std::move(handler)));
    return _lastId;
  }

  void Remove(HandlerId id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_slots, [id](const std::shared_ptr<Slot>& slot) {
      if (slot->id != id) return false;
      slot->removed = true;
      return true;
    });
  }

  void Raise(Args... args) const {
    std::vector<std::shared_ptr<Slot>> slots;
    {
      std::lock_guard lock(_mutex);
      slots = _slots;
    }
    for (const auto& slot : slots) {
      if (IsRemoved(*slot)) continue;
      slot->handler(args...);
    }
  }

  std::size_t HandlerCount() const {
    std::lock_guard lock(_mutex);
    return _slots.size();
  }

 private:
  struct Slot {
    Slot(HandlerId id, Handler handler) : id(id), handler(std::move(handler)) {}
    HandlerId id;
    Handler handler;
    bool removed = false;  // guarded by the event's mutex
  };

  bool IsRemoved(const Slot& slot) const {
    std::lock_guard lock(_mutex);
    return slot.removed;
  }

  mutable std::mutex _mutex;
  std::vector<std::shared_ptr<Slot>> _slots;
  HandlerId _lastId = 0;
};

}  // namespace ads
