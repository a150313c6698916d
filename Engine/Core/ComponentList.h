#pragma once
/// The enabled components of one kind that a system walks each frame, in the order they were
/// enabled. A component joins in its JoinSystems and leaves in its LeaveSystems, so the system
/// never searches the scene for them.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ComponentList {
 public:
  void Add(T& component) {
    for (T* item : _items) {
      if (item == &component) return;
    }
    _items.push_back(&component);
  }
  void Remove(T& component) { std::erase(_items, &component); }

  const std::vector<T*>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  std::size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }

 private:
  std::vector<T*> _items;
};

}  // namespace engine
