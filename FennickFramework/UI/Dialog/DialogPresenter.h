#pragma once
/// The shared message dialog. The process-wide instance opens dialogs from the template
/// "Prefabs/UI/Dialog/DialogCanvas"; each dialog has a presenter of its own, which ShowDialog
/// returns so the caller can set onYes / onNo. Yes, No and OK close the dialog they belong to.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Shared/PersistentSingleton.h"

namespace engine {
struct Prefab;
}

namespace fennick {

class DialogView;

enum class DialogType : std::int32_t { OK = 0, YesNo = 1 };

class DialogPresenter : public shared::PersistentSingleton<DialogPresenter> {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Dialog/DialogCanvas";

  /// Opens a new dialog with `description` and returns its presenter (nullptr when the template
  /// is missing).
  DialogPresenter* ShowDialog(const std::string& description, DialogType dialogType);
  /// Hides the last dialog opened, if it still exists.
  void Close();
  /// The last dialog opened, while it exists.
  DialogPresenter* LastDialog() const { return _lastDialog.Get(); }
  DialogType Type() const { return _type; }

  std::function<void()> onYes;        // NOLINT(readability-identifier-naming)
  std::function<void()> onNo;         // NOLINT(readability-identifier-naming)
  std::function<void()> onDestroyed;  // NOLINT(readability-identifier-naming)

 protected:
  void OnDestroy() override;

 private:
  void Present(const std::string& description, DialogType dialogType);
  void Answer(const std::function<void()>& callback);

  std::shared_ptr<engine::Prefab> _template;
  engine::Ref<DialogPresenter> _lastDialog;
  engine::Ref<DialogView> _view;
  DialogType _type = DialogType::OK;
};

}  // namespace fennick
