#pragma once
/// The package's popups ("puzzle_complete", the mistakes popup, settings, ...): which are open,
/// the data each was opened with, and the callback told how each was closed. Logic only; the
/// scene part shows the popups' objects from its events.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Event.h"

namespace sudokupuzzle {

/// One value handed to or returned by a popup.
using PopupValue = std::variant<bool, int, double, std::string>;
using PopupData = std::vector<PopupValue>;
/// (cancelled, data the popup returns): called once when the popup closes.
using PopupClosed = std::function<void(bool cancelled, const PopupData& result)>;

class PopupManager {
 public:
  void AddPopup(const std::string& id);
  bool HasPopup(const std::string& id) const;

  /// Opens the popup on top of any open ones. An unknown id, or a popup that is already open,
  /// is logged and nothing opens (the callback is not kept).
  bool Show(const std::string& id, PopupData data = {}, PopupClosed onClosed = {});
  /// Closes the popup and tells its callback; false when it is not open.
  bool Hide(const std::string& id, bool cancelled, const PopupData& result = {});
  /// Closes the top popup as cancelled (the back key); false when none is open.
  bool HideTop();

  bool IsShowing(const std::string& id) const;
  bool AnyShowing() const { return !_open.empty(); }
  /// The data the open popup was shown with; throws std::out_of_range when it is not open.
  const PopupData& Data(const std::string& id) const;
  /// Ids of the open popups, the top one last.
  std::vector<std::string> ShowingPopups() const;

  engine::Event<const std::string&> OnPopupShown;
  /// (id, cancelled)
  engine::Event<const std::string&, bool> OnPopupHidden;

 private:
  struct OpenPopup {
    std::string id;
    PopupData data;
    PopupClosed onClosed;
  };

  std::vector<std::string> _popups;
  std::vector<OpenPopup> _open;
};

}  // namespace sudokupuzzle
