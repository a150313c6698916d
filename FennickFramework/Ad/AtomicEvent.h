#pragma once
/// The event of an advertisement wrapper (OnAdClose, OnAdRewarded): its listener list is an
/// immutable list that Add and Remove replace by compare-and-swap until they succeed, so the list
/// can be changed from any thread and while the event is being raised. A raise calls the
/// listeners of the list it started with, skipping any removed meanwhile; listeners added during
/// a raise wait for the next one.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fennick {

class AtomicEvent {
 public:
  using Listener = std::function<void()>;
  using ListenerId = std::uint64_t;

  ListenerId Add(Listener listener);
  void Remove(ListenerId id);
  /// Drops every listener.
  void Clear();
  void Raise() const;
  bool HasListeners() const;
  std::size_t ListenerCount() const;

 private:
  struct Slot {
    Slot(ListenerId id, Listener listener) : id(id), listener(std::move(listener)) {}
    ListenerId id;
    Listener listener;
    std::atomic<bool> removed{false};
  };
  using List = std::vector<std::shared_ptr<Slot>>;

  std::atomic<std::shared_ptr<const List>> _list{std::make_shared<const List>()};
  std::atomic<ListenerId> _lastId{0};
};

}  // namespace fennick
