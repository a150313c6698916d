#pragma once
/// The process-wide typed publish/subscribe hub: Publish(message) reaches, synchronously, the
/// subscribers of the message's type. One per runtime.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Engine/Core/RuntimeService.h"
#include "Packages/Reactive/Observable.h"

namespace reactive {

class MessageBroker : public engine::RuntimeService {
 public:
  template <class T>
  void Publish(const T& message) {
    if (auto* subject = Find<T>()) subject->OnNext(message);
  }

  template <class T>
  Observable<T> Receive() {
    auto& slot = _subjects[typeid(T)];
    if (!slot) slot = std::shared_ptr<void>(new Subject<T>(), [](void* p) { delete static_cast<Subject<T>*>(p); });
    return static_cast<Subject<T>*>(slot.get())->AsObservable();
  }

  /// The broker of the current runtime.
  static MessageBroker& Default();

 private:
  template <class T>
  Subject<T>* Find() {
    auto it = _subjects.find(typeid(T));
    return it == _subjects.end() ? nullptr : static_cast<Subject<T>*>(it->second.get());
  }
  std::unordered_map<std::type_index, std::shared_ptr<void>> _subjects;
};

}  // namespace reactive
