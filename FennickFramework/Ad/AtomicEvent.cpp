/*
 * Publishes each listener list as a shared snapshot that is never edited after publication.
 * Writers build a replacement and swap it in, while readers keep whichever list they loaded. The
 * slots are shared between lists, so a removal mark reaches raises already under way.
 */
#include "FennickFramework/Ad/AtomicEvent.h"

#include <algorithm>

namespace fennick {

AtomicEvent::ListenerId AtomicEvent::Add(Listener listener) {
  const ListenerId id = ++_lastId;
  auto slot = std::make_shared<Slot>(id, std::move(listener));
  std::shared_ptr<const List> current = _list.load();
  std::shared_ptr<const List> next;
  do {
    // A failed swap reloads `current`, so the copy is rebuilt from the newest list. If two threads
    // add A and B to an empty list, the loser retries from the winner's list and both remain.
    auto grown = std::make_shared<List>(*current);
    grown->push_back(slot);
    next = std::move(grown);
  } while (!_list.compare_exchange_weak(current, next));
  return id;
}

void AtomicEvent::Remove(ListenerId id) {
  std::shared_ptr<const List> current = _list.load();
  std::shared_ptr<const List> next;
  do {
    auto found = std::find_if(current->begin(), current->end(), [id](const auto& slot) { return slot->id == id; });
    if (found == current->end()) return;
    // A raise that already holds the old list sees the mark and skips the listener.
    (*found)->removed = true;
    auto shrunk = std::make_shared<List>();
    for (const auto& slot : *current) {
      if (slot->id != id) shrunk->push_back(slot);
    }
    next = std::move(shrunk);
  } while (!_list.compare_exchange_weak(current, next));
}

void AtomicEvent::Clear() {
  std::shared_ptr<const List> old = _list.exchange(std::make_shared<const List>());
  // Marking the slots also stops a raise that is still walking the old list.
  for (const auto& slot : *old) slot->removed = true;
}

void AtomicEvent::Raise() const {
  // Holding the snapshot keeps each slot alive, so a listener can remove itself while it runs.
  std::shared_ptr<const List> snapshot = _list.load();
  for (const auto& slot : *snapshot) {
    if (!slot->removed && slot->listener) slot->listener();
  }
}

bool AtomicEvent::HasListeners() const {
  return !_list.load()->empty();
}

std::size_t AtomicEvent::ListenerCount() const {
  return _list.load()->size();
}

}  // namespace fennick
