#pragma once
/// The size of the drawing surface in pixels (origin at the bottom-left).
namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
};

}  // namespace engine
