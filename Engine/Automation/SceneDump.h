#pragma once
/// The loaded scene as JSON, for programs that play the game from outside (`dump FILE`):
///   {"scene": PATH, "frame": N, "objects": [{"path", "name", "active", "tag", "position",
///    and when they apply "text", "interactable", "value", "screen", "state"}, ...]}
/// Objects come in hierarchy order, the active scene's first, then the process scene's.
/// docs/PLAYING-FROM-OUTSIDE.md describes every field.
#include <string>

namespace engine {

class Runtime;

/// One line of JSON (no line break) describing every object of `runtime`'s scenes.
std::string DumpScene(Runtime& runtime);

}  // namespace engine
