#pragma once
/// Which of the package's screens ("main", "game", ...) is shown, with a back stack. This is the
/// logic only; the scene part switches the screens' objects on and off from its events.
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

namespace sudokupuzzle {

class ScreenManager {
 public:
  /// The first screen added is the home screen, shown at once.
  void AddScreen(const std::string& id);
  bool HasScreen(const std::string& id) const;

  /// Shows the screen on top of the current one. A screen already in the back stack is returned
  /// to (the screens above it are dropped), so going back and forth never grows the stack.
  /// An unknown id is logged and nothing changes.
  bool Show(const std::string& id);
  /// Returns to the previous screen; false at the home screen.
  bool Back();
  /// "" before any screen is added.
  const std::string& CurrentScreenId() const;
  const std::vector<std::string>& BackStack() const { return _stack; }

  /// (id): raised for the screen leaving, then for the screen coming.
  engine::Event<const std::string&> OnHidingScreen;
  engine::Event<const std::string&> OnShowingScreen;

 private:
  void Switch(std::string from, std::string to);

  std::vector<std::string> _screens;
  std::vector<std::string> _stack;
};

}  // namespace sudokupuzzle
