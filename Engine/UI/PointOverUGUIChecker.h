#pragma once
/// Tells the town's touch handling whether the first finger is on the interface (so a tap on a
/// button does not also act on the world).
namespace engine {

/// One per scene container.
class PointOverUGUIChecker {
 public:
  /// True when there is no touch at all; otherwise whether touch 0 (by its finger id) is over
  /// an interface element.
  bool IsPointerOverUGUI() const;
};

}  // namespace engine
