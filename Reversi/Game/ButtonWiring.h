#pragma once
/// Runs `onClick` on every click of `button` for as long as `owner` lives.
#include <functional>
#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Packages/Reactive/Observable.h"

namespace reversi {

inline void OnClick(const engine::Ref<engine::Button>& button, engine::Component& owner,
                    std::function<void()> onClick) {
  if (!button) return;
  reactive::FromEvent(button->OnClick()).Subscribe(std::move(onClick)).AddTo(owner);
}

}  // namespace reversi
