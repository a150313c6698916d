#pragma once
/// Shows and hides the loading display of the title and the town and moves its bar.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/Loading/LoadingView.h"

namespace larkmoor {

class SaveDataManager;

class LoadingPresenter : public engine::Component {
 public:
  void Construct();
  void Show();
  void Hide();
  void Progress(float progress);

  engine::Ref<LoadingView> _view;

 private:
  engine::Ref<SaveDataManager> _saveDataManager;
};

}  // namespace larkmoor
