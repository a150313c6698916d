#pragma once
/// The built-in shaders by name: "Standard" (soft directional light, flat faces), "Unlit",
/// "Toon/Hair" (banded light with a rim), and the internal "UI", "BlobShadow" and "Copy" (a picture
/// stretched over the screen) programs.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Render/ShaderProgram.h"

namespace engine {

/// Compiles the built-in programs on first use; needs a current GL ES 3.0 context.
class ShaderLibrary {
 public:
  /// The program for a material's shader name; unknown names draw with "Standard".
  ShaderProgram& Get(std::string_view name);
  /// Whether `name` is one of the built-in names (others fall back to "Standard").
  static bool IsKnown(std::string_view name);
  /// Compiles every built-in program now (start-up, tests).
  void CompileAll();

 private:
  std::map<std::string, std::unique_ptr<ShaderProgram>, std::less<>> _programs;
};

}  // namespace engine
