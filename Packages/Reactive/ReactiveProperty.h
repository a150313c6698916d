#pragma once
/// A value holder that hands its current value to each new subscriber and then every change
/// (setting the value it already has notifies nobody).
#include <memory>
#include <utility>

#include "Packages/Reactive/Observable.h"

namespace reactive {

template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() : _state(std::make_shared<State>()) {}
  explicit ReactiveProperty(T initial) : ReactiveProperty() { _state->value = std::move(initial); }
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return _state->value; }
  void SetValue(T value) {
    if (value == _state->value) return;
    _state->value = std::move(value);
    _state->changed.OnNext(_state->value);
  }
  ReactiveProperty& operator=(T value) {
    SetValue(std::move(value));
    return *this;
  }

  Disposable Subscribe(typename Observable<T>::Observer observer) { return AsObservable().Subscribe(std::move(observer)); }

  /// Subscribers get the current value at once, then each change.
  Observable<T> AsObservable() const {
    std::weak_ptr<State> weak = _state;
    return Observable<T>([weak](typename Observable<T>::Observer observer) {
      auto state = weak.lock();
      if (!state) return Disposable();
      observer(state->value);
      return state->changed.Subscribe(std::move(observer));
    });
  }

 private:
  struct State {
    T value{};
    Subject<T> changed;
  };
  std::shared_ptr<State> _state;
};

}  // namespace reactive
