#include "Packages/Reactive/Disposable.h"

#include "Engine/Core/GameObject.h"

namespace reactive {
namespace {

// Holds the subscriptions tied to a GameObject and ends them when it is destroyed.
class DisposeOnDestroy : public engine::Component {
 public:
  void OnDestroy() override { _subscriptions.Dispose(); }
  CompositeDisposable& Subscriptions() { return _subscriptions; }

 private:
  CompositeDisposable _subscriptions;
};

}  // namespace

Disposable Disposable::AddTo(engine::Component& owner) const {
  auto& object = owner.GetGameObject();
  auto* holder = object.GetComponent<DisposeOnDestroy>();
  if (!holder) holder = object.AddComponent<DisposeOnDestroy>();
  holder->Subscriptions().Add(*this);
  return *this;
}

}  // namespace reactive
