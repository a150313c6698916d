#pragma once
/// The short notice a player gets when progress could not be saved ("Progress could not be
/// saved: ..."): one process-wide canvas drawn above every scene (title, town, mini-games), shown
/// for a few seconds and then hidden. It takes no touches, so it never blocks the screen below.
#include <string>

#include "Engine/Core/Ref.h"
#include "Shared/PersistentSingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace shared {

class SaveFailureNotice : public PersistentSingleton<SaveFailureNotice> {
 public:
  static constexpr float ShowSeconds = 6.0f;
  /// Drawn above the scenes' canvases.
  static constexpr int SortOrder = 1000;

  /// Shows `text` over whatever scene is loaded, for ShowSeconds (from now, if it was showing).
  static void Show(const std::string& text);

  bool IsShowing() const;
  const std::string& ShownText() const;

  void Awake() override;
  void Update() override;

 private:
  void Display(const std::string& text);

  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::Text> _text;
  float _remaining = 0.0f;
};

}  // namespace shared
