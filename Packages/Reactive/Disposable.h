#pragma once
/// Subscriptions and how they end: a Disposable ends one subscription when disposed (not when
/// dropped: a subscription nobody keeps lives as long as its source); AddTo ties it to a
/// component's object or a CompositeDisposable.
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Component;
}

namespace reactive {

class CompositeDisposable;

class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> dispose) : _dispose(std::make_shared<std::function<void()>>(std::move(dispose))) {}

  /// Ends the subscription; later calls do nothing.
  void Dispose() {
    if (!_dispose || !*_dispose) return;
    auto dispose = std::move(*_dispose);
    *_dispose = nullptr;
    dispose();
  }
  bool IsDisposed() const { return !_dispose || !*_dispose; }

  /// Disposes when the component's GameObject is destroyed.
  Disposable AddTo(engine::Component& owner) const;
  Disposable AddTo(CompositeDisposable& composite) const;

 private:
  // Shared so copies of one subscription dispose it once.
  std::shared_ptr<std::function<void()>> _dispose;
};

/// Disposes everything added to it when it is disposed or destroyed.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() { Dispose(); }

  void Add(Disposable disposable) { _items.push_back(std::move(disposable)); }
  void Dispose() {
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) item.Dispose();
  }
  std::size_t Count() const { return _items.size(); }

 private:
  std::vector<Disposable> _items;
};

inline Disposable Disposable::AddTo(CompositeDisposable& composite) const {
  composite.Add(*this);
  return *this;
}

}  // namespace reactive
