#pragma once
/// Streams of values: Observable (something you can subscribe to, with a few operators),
/// Subject (a source you push values into), Unit (the value of "it happened").
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Event.h"
#include "Packages/Reactive/Disposable.h"

namespace reactive {

struct Unit {
  bool operator==(const Unit&) const = default;
};

template <class T>
class Observable {
 public:
  using Observer = std::function<void(const T&)>;
  using SubscribeFunction = std::function<Disposable(Observer)>;

  Observable() = default;
  explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

  Disposable Subscribe(Observer observer) const { return _subscribe ? _subscribe(std::move(observer)) : Disposable(); }
  /// For "it happened" streams: a listener without the value.
  Disposable Subscribe(std::function<void()> observer) const requires(!std::is_same_v<T, void>) {
    return Subscribe(Observer([observer = std::move(observer)](const T&) { observer(); }));
  }

  Observable<T> Where(std::function<bool(const T&)> predicate) const {
    auto source = *this;
    return Observable<T>([source, predicate](Observer observer) {
      return source.Subscribe(Observer([predicate, observer](const T& value) {
        if (predicate(value)) observer(value);
      }));
    });
  }

  template <class F>
  auto Select(F map) const -> Observable<std::decay_t<std::invoke_result_t<F, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<F, const T&>>;
    auto source = *this;
    return Observable<U>([source, map](typename Observable<U>::Observer observer) {
      return source.Subscribe(Observer([map, observer](const T& value) { observer(map(value)); }));
    });
  }

  /// Leaves out the first `count` values of each subscription.
  Observable<T> Skip(int count) const {
    auto source = *this;
    return Observable<T>([source, count](Observer observer) {
      auto seen = std::make_shared<int>(0);
      return source.Subscribe(Observer([seen, count, observer](const T& value) {
        if ((*seen)++ >= count) observer(value);
      }));
    });
  }

 private:
  SubscribeFunction _subscribe;
};

/// A source of values with any number of subscribers, called in the order they subscribed.
template <class T>
class Subject {
 public:
  Subject() : _state(std::make_shared<State>()) {}

  void OnNext(const T& value) { _state->event.Raise(value); }

  Disposable Subscribe(typename Observable<T>::Observer observer) {
    return AsObservable().Subscribe(std::move(observer));
  }

  Observable<T> AsObservable() const {
    std::weak_ptr<State> weak = _state;
    return Observable<T>([weak](typename Observable<T>::Observer observer) {
      auto state = weak.lock();
      if (!state) return Disposable();
      auto id = state->event.Add(std::move(observer));
      return Disposable([weak, id] {
        if (auto alive = weak.lock()) alive->event.Remove(id);
      });
    });
  }

  bool HasObservers() const { return _state->event.ListenerCount() > 0; }

 private:
  struct State {
    engine::Event<const T&> event;
  };
  std::shared_ptr<State> _state;
};

/// A stream of an engine event with no arguments (a button's click): each raise is one Unit.
/// The stream and its subscriptions may outlive the event (a list entry's button destroyed
/// first): subscribing then gives nothing, and disposing does nothing.
inline Observable<Unit> FromEvent(engine::Event<>& event) {
  engine::Event<>::WeakHandle handle = event.Handle();
  return Observable<Unit>([handle](Observable<Unit>::Observer observer) {
    auto alive = handle.lock();
    if (!alive) return Disposable();
    auto id = (*alive)->Add([observer] { observer(Unit{}); });
    return Disposable([handle, id] {
      if (auto still = handle.lock()) (*still)->Remove(id);
    });
  });
}

}  // namespace reactive
