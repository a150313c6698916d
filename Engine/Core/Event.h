#pragma once
/// An event with listeners: add, remove, raise. Listeners run synchronously in the order they
/// were added; a listener may add or remove listeners (itself included) while the event is
/// being raised: removed ones are not called again, added ones wait for the next raise.
///
/// Whatever may outlive the event's owner (a subscription kept elsewhere) holds Handle() rather
/// than a reference: it expires when the event is destroyed, so removing a listener later is
/// safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;
  /// Points at the event while it lives (following it when it is moved); expired afterwards.
  using WeakHandle = std::weak_ptr<Event*>;

  Event() = default;
  ~Event() = default;
  /// A copy has the listeners but is another event: handles stay with the original.
  Event(const Event& other) : _slots(other._slots), _lastId(other._lastId) {}
  Event& operator=(const Event& other) {
    _slots = other._slots;
    _lastId = other._lastId;
    return *this;
  }
  Event(Event&& other) noexcept
      : _slots(std::move(other._slots)), _lastId(other._lastId), _self(std::move(other._self)) {
    if (_self) *_self = this;
  }
  Event& operator=(Event&& other) noexcept {
    _slots = std::move(other._slots);
    _lastId = other._lastId;
    _self = std::move(other._self);
    if (_self) *_self = this;
    return *this;
  }

  WeakHandle Handle() {
    if (!_self) _self = std::make_shared<Event*>(this);
    return _self;
  }

  ListenerId Add(Listener listener) {
    _slots.push_back({++_lastId, std::move(listener)});
    return _lastId;
  }

  void Remove(ListenerId id) {
    for (auto& slot : _slots) {
      if (slot.id == id) slot.removed = true;
    }
    _hasRemoved = true;
    Compact();
  }

  void Clear() {
    for (auto& slot : _slots) slot.removed = true;
    _hasRemoved = true;
    Compact();
  }

  void Raise(Args... args) {
    ++_raising;
    // Only the listeners present when the raise began; indices stay valid because removal
    // only marks slots while a raise is running.
    const std::size_t count = _slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (_slots[i].removed) continue;
      // Copy: the listener may remove itself and a later Add may reallocate the vector.
      Listener listener = _slots[i].listener;
      listener(args...);
    }
    --_raising;
    Compact();
  }

  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (auto& slot : _slots) n += slot.removed ? 0 : 1;
    return n;
  }

 private:
  struct Slot {
    ListenerId id;
    Listener listener;
    bool removed = false;
  };

  void Compact() {
    if (_raising > 0 || !_hasRemoved) return;
    std::erase_if(_slots, [](const Slot& s) { return s.removed; });
    _hasRemoved = false;
  }

  std::vector<Slot> _slots;
  ListenerId _lastId = 0;
  int _raising = 0;
  bool _hasRemoved = false;
  // Made on the first Handle(); going with the event expires every handle.
  std::shared_ptr<Event*> _self;
};

}  // namespace engine
