#pragma once
/// A yes/no confirmation of a Gomoku screen: a window with its caption (in the device language)
/// and the buttons "YesButton" and "NoButton".
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace gomoku {

struct ConfirmView {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;

  bool IsOpen() const { return root && root->ActiveSelf(); }
  void SetOpen(bool open) {
    if (root) root->SetActive(open);
  }
};

}  // namespace gomoku
