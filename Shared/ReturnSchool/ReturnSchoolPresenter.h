#pragma once
/// The way back from a mini-game: the return button loads the town behind a touch guard. The
/// town itself puts the player back where the gate was taken; the mini-games never load it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Shared/ReturnSchool/ReturnSchoolView.h"

namespace shared {

class ReturnSchoolPresenter : public engine::Component {
 public:
  static constexpr const char* TownPath = "Larkmoor/Scenes/InGame";

  void Start() override;
  /// Shows the touch guard and loads the town; a second call while it loads does nothing.
  void LoadNextScene();
  bool IsLoading() const { return _loading; }

  engine::Ref<ReturnSchoolView> _view;

 private:
  engine::Routine Load();
  bool _loading = false;
};

}  // namespace shared
