/*
 * Ties the shared dialog's template path to BuildDialogCanvas, the function that builds it, in the
 * resource registry.
 */
#include "FennickFramework/FennickFramework.h"

#include "Engine/Resources/Resources.h"
#include "FennickFramework/UI/Dialog/DialogPresenter.h"
#include "FennickFramework/UI/Dialog/DialogView.h"

namespace fennick {

void RegisterFennickFramework(engine::Runtime& /*runtime*/) {
  engine::Resources::Registry().RegisterPrefab(DialogPresenter::TemplatePath, BuildDialogCanvas);
}

}  // namespace fennick
