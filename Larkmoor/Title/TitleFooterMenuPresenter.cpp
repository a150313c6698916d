#include "Larkmoor/Title/TitleFooterMenuPresenter.h"

#include "Engine/UI/Button.h"
#include "Larkmoor/Title/HeaderMenuPresenter.h"
#include "Packages/Reactive/Observable.h"

namespace larkmoor {

void TitleFooterMenuPresenter::Awake() {
  if (!_view || !_view->_jobButton) return;
  reactive::FromEvent(_view->_jobButton->OnClick())
      .Subscribe([this] {
        if (_missionPresenter) _missionPresenter->Show();
      })
      .AddTo(*this);
}

}  // namespace larkmoor
