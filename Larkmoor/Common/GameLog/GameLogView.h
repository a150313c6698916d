#pragma once
/// The game log's window: the list its lines go into, its caption and its close button; and
/// the view of one line.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

namespace larkmoor {

class GameLogView : public engine::Component {
 public:
  engine::Ref<engine::Transform> Content;   // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Text> LogText;        // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> CloseButton;  // NOLINT(readability-identifier-naming)
  /// The scrolling list round Content, kept at its newest line.
  engine::Ref<engine::ScrollRect> _scrollRect;
};

class GameLogContentView : public engine::Component {
 public:
  engine::Ref<engine::Text> Text;  // NOLINT(readability-identifier-naming)
};

}  // namespace larkmoor
